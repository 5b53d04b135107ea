/*
 * Turns the text of an input script into a flat list of steps to be run in order. ParseScript goes
 * line by line, cuts comments off and appends the steps of each command, mostly through the small
 * builders before it. Time exists only as Wait steps between the others, so one click or typed
 * character becomes several steps. The first bad line ends the parse with its number in the error,
 * and the steps of the lines before it stay in the list.
 */
#include "platform/host/script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/host/scan_codes.h"

namespace platform::host {
namespace {

// Takes the whole word as a decimal number from -100000 to 100000000, a range that fits an int.
// Trailing characters, as in 12x, make it fail, and value then keeps what it held.
bool ParseInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(word.c_str(), &end, 10);
  if (*end != '\0' || v < -100000 || v > 100000000) return false;
  value = static_cast<int>(v);
  return true;
}

// Shot, text and audio names become file names: keep them plain.
bool PlainName(const std::string& name) {
  // The loop below refuses slashes, so together with this test a name cannot lead out of the
  // directory it is put in.
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
      return false;
  return true;
}

ScriptStep WaitStep(uint32_t ticks) {
  ScriptStep step;
  step.kind = ScriptStep::Wait;
  step.ticks = ticks;
  return step;
}

ScriptStep KeyStep(ScriptStep::Kind kind, uint8_t make, bool extended) {
  ScriptStep step;
  step.kind = kind;
  step.make = make;
  step.extended = extended;
  return step;
}

ScriptStep PointerStep(ScriptStep::Kind kind, int x, int y, uint16_t button) {
  ScriptStep step;
  step.kind = kind;
  step.x = x;
  step.y = y;
  step.button = button;
  return step;
}

// The wait keeps the key down for one tick; without it press and release would fall on the same
// moment.
void AddKeyPress(std::vector<ScriptStep>& steps, host::KeyCode key) {
  steps.push_back(KeyStep(ScriptStep::KeyDown, key.make, key.extended));
  steps.push_back(WaitStep(1));
  steps.push_back(KeyStep(ScriptStep::KeyUp, key.make, key.extended));
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto hash = line.find('#');
    // The cut is made wherever the sign stands, so neither typed text nor a disc's path can
    // contain one.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string command;
    if (!(words >> command)) continue;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(number) + ": " + why;
      return false;
    };
    std::string a, b, c;
    if (command == "wait") {
      int ticks = 0;
      if (!(words >> a) || !ParseInt(a, ticks) || ticks < 0) return fail("wait wants a tick count");
      steps.push_back(WaitStep(static_cast<uint32_t>(ticks)));
    } else if (command == "key" || command == "down" || command == "up") {
      host::KeyCode key;
      if (!(words >> a) || !host::KeyByName(a, key)) return fail("unknown key '" + a + "'");
      if (command == "key")
        AddKeyPress(steps, key);
      else
        steps.push_back(KeyStep(command == "down" ? ScriptStep::KeyDown : ScriptStep::KeyUp,
                                key.make, key.extended));
    } else if (command == "type") {
      std::string rest;
      std::getline(words, rest);
      // Just the one space that ends the command word goes; with two spaces before x, a space and
      // x are typed.
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      for (char ch : rest) {
        host::KeyCode key;
        bool shift = false;
        if (!host::KeyForCharacter(ch, key, shift))
          return fail(std::string("cannot type '") + ch + "'");
        // Shift encloses the key press: shift down, key down, wait 1, key up, shift up, wait 1.
        // That takes two ticks, as an unshifted character does.
        if (shift) steps.push_back(KeyStep(ScriptStep::KeyDown, 0x2A, false));
        AddKeyPress(steps, key);
        if (shift) steps.push_back(KeyStep(ScriptStep::KeyUp, 0x2A, false));
        steps.push_back(WaitStep(1));
      }
    } else if (command == "moveto") {
      int x = 0, y = 0;
      if (!(words >> a >> b) || !ParseInt(a, x) || !ParseInt(b, y)) return fail("moveto wants X Y");
      steps.push_back(PointerStep(ScriptStep::MoveTo, x, y, 0));
      steps.push_back(WaitStep(1));
    } else if (command == "click") {
      // The button is held for HOLD ticks (1 unless given); 0 releases it
      // at the very moment it went down, as a quick tap does.
      int x = 0, y = 0, hold = 1;
      std::string d;
      // The fourth word may be missing, which leaves hold at 1; when present it must be a number
      // not below 0.
      if (!(words >> a >> b >> c) || !ParseInt(b, x) || !ParseInt(c, y) ||
          (a != "left" && a != "right") || ((words >> d) && (!ParseInt(d, hold) || hold < 0)))
        return fail("click wants left|right X Y [HOLD]");
      uint16_t button = a == "left" ? 1 : 2;
      steps.push_back(PointerStep(ScriptStep::MoveTo, x, y, 0));
      steps.push_back(WaitStep(1));
      steps.push_back(PointerStep(ScriptStep::ButtonDown, x, y, button));
      // As an example, click left 10 20 5 gives MoveTo, wait 1, ButtonDown, wait 5, ButtonUp, wait
      // 1.
      if (hold > 0) steps.push_back(WaitStep(static_cast<uint32_t>(hold)));
      steps.push_back(PointerStep(ScriptStep::ButtonUp, x, y, button));
      steps.push_back(WaitStep(1));
    } else if (command == "close" || command == "eject") {
      ScriptStep step;
      step.kind = command == "close" ? ScriptStep::Close : ScriptStep::Eject;
      steps.push_back(step);
    } else if (command == "insert") {
      ScriptStep step;
      step.kind = ScriptStep::Insert;
      // The path is the rest of the line, so it may have spaces inside; blanks around it are
      // dropped.
      std::getline(words >> std::ws, step.name);
      while (!step.name.empty() && std::isspace(static_cast<unsigned char>(step.name.back())))
        step.name.pop_back();
      if (step.name.empty()) return fail("insert wants the path of a disc");
      steps.push_back(step);
    } else if (command == "shot" || command == "text" || command == "audio") {
      if (!(words >> a) || !PlainName(a)) return fail(command + " wants a plain file name");
      ScriptStep step;
      step.kind = command == "shot"   ? ScriptStep::Shot
                  : command == "text" ? ScriptStep::Text
                                      : ScriptStep::Audio;
      step.name = a;
      steps.push_back(step);
    } else {
      return fail("unknown command '" + command + "'");
    }
  }
  return true;
}

}  // namespace platform::host
