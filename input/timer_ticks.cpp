/*
 * Counts timer ticks and measures stopwatch times as differences of that count. TickHandler
 * advances it; TickCount pumps the platform before reading, so both stopwatch calls do too.
 */
#include "input/timer_ticks.h"

#include "input/mouse_state.h"
#include "platform/exit.h"
#include "platform/timer.h"

namespace {
uint32_t tickCount = 0;
TickWorkFn tickWork = nullptr;
uint32_t stopwatch[4] = {};
}  // namespace

uint32_t TickCount() {
  platform::Pump();
  return tickCount;
}

void ResetTickCount() { tickCount = 0; }

void TickHandler() {
  ++tickCount;
  MouseTickWork();
  if (tickWork) tickWork();
}

void InstallTickHandler() {
  platform::SetTickHandler(&TickHandler);
  platform::RegisterRelease(platform::ReleaseStage::TimerTick, "timer tick", &RemoveTickHandler);
}
void RemoveTickHandler() { platform::SetTickHandler(nullptr); }
void SetTickWork(TickWorkFn work) { tickWork = work; }

void StartStopwatch(int n) {
  uint32_t now = TickCount();
  stopwatch[n & 3] = n == 1 ? (now & 0xFFFF) : now;
}

uint32_t StopwatchElapsed(int n) {
  uint32_t now = TickCount();
  // The cast keeps the difference right when the low word wraps: started at FFF0h and read at
  // 10005h, it gives 15h, 21 ticks.
  if (n == 1) return static_cast<uint16_t>((now & 0xFFFF) - stopwatch[1]);
  return now - stopwatch[n & 3];
}
