// Text drawing speed: a full article page of 8 x 16 glyphs (21 lines of 76
// characters) drawn character by character with DrawChar, as the page
// renderer does, with transparent and with opaque cells.
#include <benchmark/benchmark.h>

#include "bench/bench_platform.h"

#include <cstdint>

#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/screen.h"
#include "platform/options.h"
#include "platform/video.h"

namespace {

constexpr int kLines = 21, kColumns = 76;

void StartTextGraphics() {
  static bool started = false;
  if (started) return;
  StartBenchPlatform();
  InitGraphics(1);
  started = true;
}

void BM_DrawCharPage(benchmark::State& state) {
  StartTextGraphics();
  SetDrawPage(0);
  SelectSmallFont(1);
  SetDrawColour(15);
  SetBackColour(1);
  SetTransparent(state.range(0) != 0);
  // Letters, spaces and accented letters in the proportions of running text.
  const char kText[] = "Az \x82jszaka \xA0rny\x82kai k\x94z\x94tt a v\x96lgy f\x93l\xA2 \x81l, ";
  constexpr int kTextLength = sizeof kText - 1;
  int start = 0;
  for (auto _ : state) {
    int at = start++;
    for (int line = 0; line < kLines; ++line)
      for (int column = 0; column < kColumns; ++column)
        DrawChar(uint16_t(16 + column * 8), uint16_t(40 + line * 16),
                 uint8_t(kText[at++ % kTextLength]));
    benchmark::ClobberMemory();
  }
  state.counters["glyphs/s"] =
      benchmark::Counter(double{kLines * kColumns} * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawCharPage)->ArgName("transparent")->Arg(1)->Arg(0);

}  // namespace
