// The bytes a terminal sends, read through libtermkey and the terminfo
// description of $TERM: keys as set-1 make codes with their modifiers,
// mouse reports (SGR), and the terminal's answers to our queries.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/scan_codes.h"

struct TermKey;

namespace platform::sdl {

struct TerminalEvent {
  enum class Kind { Key, Pointer, SixelsOffered, CellPixels } kind = Kind::Key;
  host::KeyCode key;
  bool shift = false, ctrl = false, alt = false;
  // Pointer: position (cells, or pixels when inPixels) and buttons held
  // after it (bit 0 left, bit 1 right, bit 2 middle). CellPixels: x, y are
  // the width and height of a cell.
  int x = 0, y = 0;
  bool inPixels = false;
  uint16_t buttons = 0;
};

class TerminalKeyDecoder {
 public:
  TerminalKeyDecoder() = default;
  ~TerminalKeyDecoder();
  TerminalKeyDecoder(const TerminalKeyDecoder&) = delete;
  TerminalKeyDecoder& operator=(const TerminalKeyDecoder&) = delete;

  // term: the terminal's name ($TERM); an unknown one reads as xterm.
  bool Open(const char* term);
  void Push(std::string_view bytes, uint64_t nowMicros);
  // The next event. An Esc with nothing after it for a moment is the Esc
  // key (and not the start of a sequence) from nowMicros on.
  bool Next(TerminalEvent& event, uint64_t nowMicros);
  // When an Esc that waits for what follows counts alone; UINT64_MAX when
  // none waits.
  uint64_t LoneEscapeDue() const;

  // How the terminal numbers its modified function keys.
  enum class Family { Xterm, Rxvt, Linux };

 private:
  TermKey* termKey_ = nullptr;
  Family family_ = Family::Xterm;
  uint64_t waitingSince_ = 0;   // when an incomplete sequence was first seen
  bool waiting_ = false;
  bool pixelReports_ = false;   // the terminal reports the mouse in pixels
  uint16_t buttons_ = 0;
};

}  // namespace platform::sdl
