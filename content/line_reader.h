// The line reader of the text areas (the ContentHeader and the
// hypertext database): a line is at least one byte and ends where the two
// bytes after its last byte are CR LF; at most 255 bytes of it are kept.
#pragma once

#include <cstdint>
#include <span>
#include <string>

constexpr uint32_t kMaxLineBytes = 255;

class LineReader {
 public:
  explicit LineReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // Reads the next line into line (cut to 255 bytes). False, leaving the
  // position unchanged, when the bytes end before the line's CR LF.
  bool ReadLine(std::string& line);
  // Offset of the next unread byte.
  uint32_t Position() const { return position_; }
  // 1-based number of the line that the next read takes.
  uint32_t LineNumber() const { return lineNumber_; }

 private:
  std::span<const uint8_t> bytes_;
  uint32_t position_ = 0;
  uint32_t lineNumber_ = 1;
};

// True when text is a decimal number: digits with an optional leading '+'
// or '-'. value then keeps its low 32 bits (two's complement for a minus
// sign); 16-bit fields keep the low 16 of those.
bool ParseDecimal(const std::string& text, uint32_t& value);
