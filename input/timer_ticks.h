// The timer tick: TickCount, the three stopwatches and the tick handler.
#pragma once

#include <cstdint>

// Ticks since the handler was installed (about 18.2 a second). Reading it
// polls the platform, so a loop waiting on it lets time pass.
uint32_t TickCount();
void ResetTickCount();

// Puts TickHandler on the timer interrupt, or takes it off.
void InstallTickHandler();
void RemoveTickHandler();
void TickHandler();

// Work the pointer code does on every tick after counting it (null: none).
using TickWorkFn = void (*)();
void SetTickWork(TickWorkFn work);

// Stopwatch 1 keeps the low 16 bits of TickCount, 2 and 3 all 32.
void StartStopwatch(int n);
uint32_t StopwatchElapsed(int n);
