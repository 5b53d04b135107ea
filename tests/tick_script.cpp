/*
 * Plays a parsed input script into the host's input from the timer tick. PlayOnTicks resets the
 * shared position, wait and button state and hooks in PlayTick, which on a tick runs steps until
 * one of them waits or the script is over. FinishPlaying keeps asking for the tick count until the
 * steps have run, then unhooks the player. The state is shared by the whole file, so one script
 * plays at a time.
 */
#include "tests/tick_script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "input/timer_ticks.h"
#include "platform/host/host_input.h"
#include "platform/host/script.h"

namespace testing_support {
namespace {

using platform::host::ScriptStep;

constexpr uint32_t kPatienceTicks = 200;
constexpr uint32_t kEscapeEvery = 10;
constexpr uint8_t kEscapeMake = 0x01;

std::vector<ScriptStep> steps;
size_t next = 0;
uint32_t waitLeft = 0;
uint32_t idleTicks = 0;
uint16_t buttons = 0;

void RunStep(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Wait: waitLeft = step.ticks; break;
    case ScriptStep::KeyDown: platform::host::HostKey(step.make, step.extended, true); break;
    case ScriptStep::KeyUp: platform::host::HostKey(step.make, step.extended, false); break;
    case ScriptStep::MoveTo: platform::host::HostMouseMoveTo(step.x, step.y); break;
    case ScriptStep::ButtonDown:
      // The host is given the whole set of held buttons, so letting go of one must keep the
      // others' bits.
      buttons |= step.button;
      platform::host::HostMouseButtons(buttons);
      break;
    case ScriptStep::ButtonUp:
      buttons &= static_cast<uint16_t>(~step.button);
      platform::host::HostMouseButtons(buttons);
      break;
    default: ADD_FAILURE() << "a step the tick player does not play"; break;
  }
}

void PlayTick() {
  // Counting down comes before the steps: a wait of 3 met on tick 1 lets the next step run on tick
  // 4.
  if (waitLeft > 0) --waitLeft;
  while (waitLeft == 0 && next < steps.size()) RunStep(steps[next++]);
  if (waitLeft > 0 || next < steps.size()) return;
  ++idleTicks;
  // Equality makes the failure appear once, not on every later tick.
  if (idleTicks == kPatienceTicks)
    ADD_FAILURE() << "the script is over and the code under test still waits for input";
  // Esc goes down on idle ticks 210, 220 and so on, and comes up one tick later.
  if (idleTicks > kPatienceTicks && idleTicks % kEscapeEvery == 0)
    platform::host::HostKey(kEscapeMake, false, true);
  if (idleTicks > kPatienceTicks && idleTicks % kEscapeEvery == 1)
    platform::host::HostKey(kEscapeMake, false, false);
}

}  // namespace

void PlayOnTicks(const std::string& script) {
  std::string error;
  steps.clear();
  // A malformed script returns here, before PlayTick is hooked in.
  ASSERT_TRUE(platform::host::ParseScript(script, steps, error)) << error;
  next = 0;
  waitLeft = 0;
  idleTicks = 0;
  buttons = 0;
  SetTickWork(&PlayTick);
}

void FinishPlaying() {
  while (waitLeft > 0 || next < steps.size()) TickCount();
  StopPlaying();
}

void StopPlaying() {
  SetTickWork(nullptr);
  steps.clear();
  next = 0;
}

}  // namespace testing_support
