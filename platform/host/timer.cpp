#include "platform/timer.h"

#include <cmath>
#include <ctime>

#include "platform/host/audio_capture.h"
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
  host::DrainAudioCapture();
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

// The first microsecond whose tick count is one more than now's: the
// estimate from the tick length, moved to where the count really turns.
uint64_t NextTickMicros(uint64_t now) {
  const uint64_t next = TicksAt(now) + 1;
  auto micros = static_cast<uint64_t>(std::ceil(static_cast<double>(next) * 1e6 / kTicksPerSecond));
  while (TicksAt(micros) < next) ++micros;
  while (micros > now + 1 && TicksAt(micros - 1) >= next) --micros;
  return micros;
}

int TimeOfDaySeconds() {
  if (startSecond < 0) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    startSecond = local.tm_sec;
  }
  return static_cast<int>((startSecond + NowMicros() / 1000000) % 60);
}

uint64_t NextSecondMicros(uint64_t now) { return (now / 1000000 + 1) * 1000000; }

void Delay(uint32_t milliseconds) {
  if (!host::HasBackend()) return;
  uint64_t end = NowMicros() + uint64_t{milliseconds} * 1000;
  while (NowMicros() < end) {
    host::ActiveBackend().Idle(end - NowMicros());
    Pump();
  }
}

}  // namespace platform
