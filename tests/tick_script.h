// Plays an input script, in the commands of a headless run, on the timer
// ticks of an in-process test: its keys, pointer moves and clicks reach the
// platform as the ticks pass, while the code under test waits for input.
// Once the script is over and some time has gone by without an answer, the
// test fails and Esc comes every few ticks, so that a screen which misses
// its input does not hang the test.
#pragma once

#include <string>

namespace testing_support {

// Starts playing at the next tick (the tick handler must be installed);
// a malformed script fails the test.
void PlayOnTicks(const std::string& script);
// Lets the ticks pass until every step has run (so that no key or button
// is left held), then stops.
void FinishPlaying();
// No more input from the script.
void StopPlaying();

}  // namespace testing_support
