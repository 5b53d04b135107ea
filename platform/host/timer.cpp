#include "platform/timer.h"

#include <ctime>

#include "platform/host/backend.h"
#include "platform/host/terminal.h"

namespace platform {
namespace {

TickHandlerFn tickHandler = nullptr;
uint64_t ticksDelivered = 0;
bool pumping = false;
// The DOS clock's seconds at platform start, so that the time of day moves
// with the backend clock (virtual when headless).
int startSecond = -1;

uint64_t TicksAt(uint64_t micros) {
  return static_cast<uint64_t>(static_cast<double>(micros) * kTicksPerSecond / 1e6);
}

}  // namespace

void Pump() {
  if (pumping || !host::HasBackend()) return;
  pumping = true;
  host::Backend& backend = host::ActiveBackend();
  backend.PollEvents();
  uint64_t due = TicksAt(backend.NowMicros());
  while (ticksDelivered < due) {
    ++ticksDelivered;
    if (tickHandler) tickHandler();
  }
  backend.PresentIfDue();
  host::TerminalRefresh();
  pumping = false;
}

void SetTickHandler(TickHandlerFn handler) { tickHandler = handler; }

uint64_t NowMicros() { return host::HasBackend() ? host::ActiveBackend().NowMicros() : 0; }

uint64_t ElapsedTicks() { return TicksAt(NowMicros()); }

int TimeOfDaySeconds() {
  if (startSecond < 0) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    startSecond = local.tm_sec;
  }
  return static_cast<int>((startSecond + NowMicros() / 1000000) % 60);
}

void Delay(uint32_t milliseconds) {
  if (!host::HasBackend()) return;
  uint64_t end = NowMicros() + uint64_t{milliseconds} * 1000;
  while (NowMicros() < end) {
    host::ActiveBackend().Idle(end - NowMicros());
    Pump();
  }
}

}  // namespace platform
