// The timer-tick interrupt, the backend clock and delays. Time is
// cooperative: Pump() takes in host events and runs the tick handler once
// for every tick that has passed, in the foreground.
#pragma once

#include <cstdint>

namespace platform {

// Timer ticks per second of the PC timer (about 18.2).
constexpr double kTicksPerSecond = 1193182.0 / 65536.0;

// Takes in host events, delivers one pending keyboard byte, runs the tick
// handler for each elapsed tick and presents the screen when due. Every
// polling loop of the program reaches this through the input services.
void Pump();

// The tick interrupt: called once per elapsed tick from Pump(). Null
// removes the handler (the BIOS keeps no count of its own here).
using TickHandlerFn = void (*)();
void SetTickHandler(TickHandlerFn handler);

// The backend clock in microseconds since the platform started (virtual
// when headless).
uint64_t NowMicros();

// Elapsed timer ticks since the platform started.
uint64_t ElapsedTicks();
// The backend clock's time at which the tick after nowMicros falls due.
uint64_t NextTickMicros(uint64_t nowMicros);

// The seconds field of the DOS time of day (0..59), from the backend clock.
int TimeOfDaySeconds();
// The backend clock's time at which the seconds field next moves on.
uint64_t NextSecondMicros(uint64_t nowMicros);

// Waits the given milliseconds, pumping meanwhile.
void Delay(uint32_t milliseconds);

}  // namespace platform
