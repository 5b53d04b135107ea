// The timer tick: TickCount, the three stopwatches and the tick handler.
#pragma once

#include <cstdint>

// Ticks since the handler was installed (about 18.2 a second). Reading it
// polls the platform, so a loop waiting on it lets time pass.
uint32_t TickCount();
void ResetTickCount();

// Puts TickHandler on the timer interrupt (registering its removal as the
// run's release of the timer tick), or takes it off.
void InstallTickHandler();
void RemoveTickHandler();
// Counts the tick, then does the mouse's work (MouseTickWork) and the extra
// work set below.
void TickHandler();

// Extra work on every tick after the handler's own (null: none); tests feed
// input through it.
using TickWorkFn = void (*)();
void SetTickWork(TickWorkFn work);

// Stopwatch 1 keeps the low 16 bits of TickCount, 2 and 3 all 32.
void StartStopwatch(int n);
uint32_t StopwatchElapsed(int n);
