// The terminal while the reader runs in it: the alternate screen, the modes
// it sets and takes back, the raw keyboard, and the signals that arrive
// meanwhile (Ctrl+C, Ctrl+Z, a resize, a closed terminal).
#pragma once

#include <termios.h>

#include <string>

namespace platform::host {

struct TerminalSize {
  int columns = 80;
  int rows = 24;
  int pixelWidth = 0;    // 0 when the terminal does not say
  int pixelHeight = 0;
};

// Switches to the alternate screen; the normal screen comes back at the end.
void BeginTerminalSession();
// Modes the input side turns on (mouse reports), with the bytes that turn
// them off again; both are sent again around a suspension.
void AddTerminalModes(const std::string& enable, const std::string& disable);
// The keyboard in raw mode: saved is put back at the end and on a suspension.
void SetTerminalRawInput(const termios& saved, const termios& raw);
// Gives the terminal back as it was; the normal screen shows again.
void EndTerminalSession();

TerminalSize QueryTerminalSize();
// Each answers true once after its event.
bool TakeTerminalResized();
bool TakeTerminalInterrupted();
// Back from a suspension: the screen has to be drawn anew.
bool TakeTerminalResumed();

}  // namespace platform::host
