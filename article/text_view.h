// A text's bytes by their 1-based positions, as the markup, the line walk
// and the layout read them. Whatever part of the text the view holds in
// memory is read inline; a position outside it goes to Fetch, where the
// reader's TextWindow refills itself from the text's file and a text held
// whole in memory (TextSpan) has nothing more to give.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class TextView {
 public:
  uint32_t Length() const { return length_; }

  // The byte at position p; 0 for a position outside 1 ... Length().
  uint8_t Byte(uint32_t position) const {
    const uint32_t index = position - heldBase_;  // 1-based when held
    if (position > heldBase_ && index <= heldCount_) return held_[index - 1];
    return Fetch(position);
  }

 protected:
  TextView() = default;
  TextView(const TextView&) = default;
  TextView& operator=(const TextView&) = default;
  ~TextView() = default;

  // The byte at a position the view does not hold.
  virtual uint8_t Fetch(uint32_t position) const = 0;

  void SetLength(uint32_t length) { length_ = length; }
  // From now on memory[i - 1] holds position base + i, for i = 1 ... count.
  void Hold(const uint8_t* memory, uint32_t base, uint32_t count) const {
    held_ = memory;
    heldBase_ = base;
    heldCount_ = count;
  }
  uint32_t HeldBase() const { return heldBase_; }

 private:
  uint32_t length_ = 0;
  // What is in memory changes as a window refills, which reading does.
  mutable const uint8_t* held_ = nullptr;
  mutable uint32_t heldBase_ = 0;
  mutable uint32_t heldCount_ = 0;
};

// A text held whole in memory: position p is bytes[p - 1]. The bytes must
// outlive the view.
class TextSpan final : public TextView {
 public:
  explicit TextSpan(std::span<const uint8_t> bytes) {
    SetLength(static_cast<uint32_t>(bytes.size()));
    Hold(bytes.data(), 0, Length());
  }
  explicit TextSpan(std::string_view bytes)
      : TextSpan(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {}

 private:
  uint8_t Fetch(uint32_t) const override { return 0; }
};

// One line of a text: the positions of its first and last byte (without
// the CR LF; an empty line ends one before it starts).
struct TextLine {
  uint32_t start = 0;
  uint32_t end = 0;
};
