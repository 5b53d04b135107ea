// ShowPicture of a full-screen 640 x 480 picture from an issue file on disk:
// the look-up, the palette, the decoding and the drawing on the screen.
#include <benchmark/benchmark.h>

#include "bench/bench_platform.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "content/content_block.h"
#include "content/content_writer.h"
#include "content/issue_contents.h"
#include "content/issue_file.h"
#include "content/shared_buffers.h"
#include "graphics/screen.h"
#include "input/cursors.h"
#include "picture/lbm_encoder.h"
#include "picture/picture_display.h"
#include "platform/options.h"
#include "platform/video.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"

namespace {

constexpr uint16_t kWidth = 640;
constexpr uint16_t kHeight = 480;
constexpr uint16_t kArtworkFile = 30;
constexpr uint16_t kPanelsFile = 31;

// artwork: a smooth gradient with noise, as a dithered painting comes out
// (mostly short literals); interface: flat panels in frames (long runs).
std::vector<uint8_t> Pixels(bool artwork) {
  std::mt19937 random(artwork ? 1 : 2);
  std::vector<uint8_t> pixels(size_t{kWidth} * kHeight);
  for (uint32_t y = 0; y < kHeight; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) {
      uint32_t value = artwork ? x * 96 / kWidth + y * 96 / kHeight + random() % 6
                       : x % 160 < 4 || y % 120 < 4 ? 15
                                                    : (y * 8 / kHeight) * 16 + (x % 160) / 20 + 32;
      pixels[y * kWidth + x] = static_cast<uint8_t>(value);
    }
  return pixels;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A one-article issue holding the two pictures, loaded as the reader loads
// its own: the ContentOffset, the table of contents, the shared buffers.
bool LoadPictureIssue(std::string& error) {
  StartBenchPlatform();

  IssueContents contents = OneSectionBenchIssue();
  contents.AddArticle("Cikk", Bytes("Sz\x94veg\r\n"));
  contents.files.resize(kPanelsFile);
  contents.files[20] = Bytes("B013.DAT 2\r\n");
  std::vector<uint8_t> palette(768);
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 5);
  for (uint16_t number : {kArtworkFile, kPanelsFile})
    if (!EncodePicture(kWidth, kHeight, Pixels(number == kArtworkFile), palette,
                       contents.files[number - 1], error))
      return false;
  if (!InstallBenchIssue(contents, "picture-display-bench", error)) return false;
  WritableSettings().hiddenSections = 1;
  FreeCursors();
  FreeContent();
  ReserveSharedBuffers();
  SetContentOffset();
  LoadContent();
  InitGraphics(1);
  return true;
}

void BM_ShowFullScreenPicture(benchmark::State& state) {
  static std::string error;
  static bool loaded = LoadPictureIssue(error);
  if (!loaded) {
    state.SkipWithError(error.c_str());
    return;
  }
  const uint16_t picture = state.range(0) == 0 ? kArtworkFile : kPanelsFile;
  for (auto _ : state) {
    ShowPicture(0, 0, picture, kFullScreenPicture);
    benchmark::DoNotOptimize(platform::FrameBuffer()[640 * 479 + 639]);
    benchmark::ClobberMemory();
  }
  state.counters["pictures/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pixels/s"] =
      benchmark::Counter(double{kWidth} * kHeight * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShowFullScreenPicture)
    ->ArgName("interface")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
