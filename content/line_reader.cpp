/*
 * Cuts a byte span into CR LF lines by moving one read position forward, and converts decimal text
 * to a 32-bit number.
 */
#include "content/line_reader.h"

bool LineReader::ReadLine(std::string& line) {
  // The line's last byte is at end - 1 once bytes end and end + 1 are CR LF.
  uint32_t end = position_ + 1;
  // The search starts one byte in, so 0D 0A 0D 0A gives a single line holding the first 0D 0A.
  for (;; ++end) {
    if (end + 1 >= bytes_.size()) return false;
    if (bytes_[end] == 0x0D && bytes_[end + 1] == 0x0A) break;
  }
  uint32_t length = end - position_;
  line.assign(reinterpret_cast<const char*>(bytes_.data()) + position_,
              length < kMaxLineBytes ? length : kMaxLineBytes);
  position_ = end + 2;
  ++lineNumber_;
  return true;
}

bool ParseDecimal(const std::string& text, uint32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  uint32_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + static_cast<uint32_t>(text[i] - '0');
  }
  // Unsigned negation wraps: "-1" gives 0xFFFFFFFF.
  value = negative ? 0u - v : v;
  return true;
}
