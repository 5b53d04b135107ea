#include "bench/bench_platform.h"

#include <cstdint>

#include "platform/options.h"

void StartBenchPlatform() {
  static bool started = false;
  if (started) return;
  platform::Options options;
  options.headless = true;
  options.quitAtScriptEnd = false;
  options.consoleToStdout = false;
  options.maxTicks = UINT32_MAX;
  started = platform::StartPlatform(options);
}
