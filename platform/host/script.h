// The input script of headless and scripted runs: one command a line,
// "#" starts a comment. Commands are expanded into timed steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::host {

struct ScriptStep {
  enum Kind { Wait, KeyDown, KeyUp, MoveTo, ButtonDown, ButtonUp, Close, Shot, Text, Audio, Eject, Insert };
  Kind kind = Wait;
  uint32_t ticks = 0;        // Wait
  uint8_t make = 0;          // KeyDown, KeyUp
  bool extended = false;
  int x = 0, y = 0;          // MoveTo
  uint16_t button = 0;       // ButtonDown, ButtonUp: 1 left, 2 right
  std::string name;          // Shot, Text, Audio; Insert: the disc's path
};

// Parses a script; on a bad line answers false with a message naming it.
bool ParseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace platform::host
