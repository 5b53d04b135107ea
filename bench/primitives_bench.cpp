// Drawing speed: FillRect of the whole visible page, the widest call the
// interface makes (screen clears, backdrops).
#include <benchmark/benchmark.h>

#include "bench/bench_platform.h"

#include <cstdint>

#include "graphics/drawing_state.h"
#include "graphics/primitives.h"
#include "graphics/screen.h"
#include "platform/options.h"
#include "platform/video.h"

namespace {

// Measures a fill of the whole page. The platform and the graphics are started by the first call
// and remembered in a static flag, so only the colour change, the fill and the barriers after it
// are timed.
void StartGraphics() {
  static bool started = false;
  if (started) return;
  StartBenchPlatform();
  InitGraphics(1);
  started = true;
}

void BM_FillRectScreen(benchmark::State& state) {
  StartGraphics();
  SetDrawPage(0);
  uint8_t colour = 0;
  for (auto _ : state) {
    // The byte wraps from 255 to 0, so each turn fills with another colour and the index read
    // below stays under 256.
    SetDrawColour(++colour);
    FillRect(0, 0, platform::kScreenWidth - 1, platform::kScreenHeight - 1);
    benchmark::DoNotOptimize(platform::FrameBuffer()[colour]);
    benchmark::ClobberMemory();
  }
  constexpr double kPixels = double{platform::kScreenWidth} * platform::kScreenHeight;
  state.counters["pixels/s"] = benchmark::Counter(kPixels * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FillRectScreen);

}  // namespace
