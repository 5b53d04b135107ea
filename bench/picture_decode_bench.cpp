// Picture decoding speed: the reader's steps for one picture (first window,
// palette, header, ByteRun1 into bands through a colour map) side by side
// with SDL2_image's LBM loader on the same bytes, in two pairs: decoding
// alone (the reader's file reads taken out, SDL2_image from memory), and
// with the reading (both from the picture's file).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_platform.h"
#include "content/shared_buffers.h"
#include "picture/lbm_decoder.h"
#include "picture/lbm_encoder.h"
#include "platform/files.h"
#include "platform/options.h"

namespace {

struct Size {
  uint16_t width, height;
};
constexpr Size kSizes[] = {{640, 480}, {320, 200}};

enum Content { kArtwork, kInterface, kMixed };
const char* const kContentNames[] = {"artwork", "interface", "mixed"};

// artwork: a smooth two-way gradient with noise, as a dithered painting
// comes out (mostly short literals); interface: flat panels, frames and a
// banded gradient (long runs); mixed: the top half of one over the bottom
// half of the other.
std::vector<uint8_t> MakePixels(Size size, Content content) {
  std::mt19937 random(size.width * 31u + content);
  std::vector<uint8_t> pixels(size_t{size.width} * size.height);
  for (uint32_t y = 0; y < size.height; ++y)
    for (uint32_t x = 0; x < size.width; ++x) {
      bool artwork = content == kArtwork || (content == kMixed && y < size.height / 2u);
      uint32_t value;
      if (artwork) {
        value = (x * 96 / size.width + y * 96 / size.height) + random() % 6;
      } else {
        bool frame = x % 160 < 4 || y % 120 < 4;
        value = frame ? 15 : (y * 8 / size.height) * 16 + (x % 160) / 20 + 32;
      }
      pixels[y * size.width + x] = static_cast<uint8_t>(value);
    }
  return pixels;
}

struct Fixture {
  std::vector<uint8_t> lbm;
  std::string path;
  uint32_t pixels;
};

// The pictures encoded once, each written to a file of its own.
const Fixture& PictureFor(Size size, Content content) {
  static std::vector<Fixture> fixtures;
  static bool started = false;
  if (!started) {
    StartBenchPlatform();
    ReserveSharedBuffers();
    std::vector<uint8_t> palette(768);
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 5);
    const std::filesystem::path dir = BenchFolder() + "pictures";
    std::filesystem::create_directories(dir);
    for (Size s : kSizes)
      for (int c = kArtwork; c <= kMixed; ++c) {
        Fixture fixture;
        std::string message;
        EncodePicture(s.width, s.height, MakePixels(s, static_cast<Content>(c)), palette,
                      fixture.lbm, message);
        fixture.path = (dir / (std::to_string(s.width) + kContentNames[c] + ".lbm")).string();
        std::ofstream(fixture.path, std::ios::binary)
            .write(reinterpret_cast<const char*>(fixture.lbm.data()),
                   static_cast<std::streamsize>(fixture.lbm.size()));
        fixture.pixels = uint32_t{s.width} * s.height;
        fixtures.push_back(std::move(fixture));
      }
    started = true;
  }
  size_t index = (size.width == kSizes[0].width ? 0 : 1) * 3 + content;
  return fixtures[index];
}

void Describe(benchmark::State& state, const Fixture& fixture) {
  state.counters["pixels/s"] = benchmark::Counter(
      static_cast<double>(fixture.pixels) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
  state.counters["ratio"] = static_cast<double>(fixture.lbm.size()) / fixture.pixels;
  state.SetBytesProcessed(static_cast<int64_t>(fixture.lbm.size()) * state.iterations());
}

// The identity map of full-screen pictures and interface graphics, or a
// remapping one as article pictures and icons get.
ColourMap MapFor(bool remap) {
  ColourMap map;
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(remap ? (i * 7 + 16) : i);
  return map;
}

// The reader's steps for the picture in its file; the lines decoded.
uint32_t DecodeWithTheReader(const Fixture& fixture, const ColourMap& map) {
  PictureReader reader;
  std::array<PaletteColour, 256> palette;
  uint32_t lines = 0;
  LoadFirstWindow(reader, fixture.path, 0, static_cast<uint32_t>(fixture.lbm.size()), 1);
  ReadPicturePalette(reader, palette);
  ReadPictureHeader(reader);
  DecodePicture(reader, map, [&](const PictureBand& band) {
    benchmark::DoNotOptimize(band.pixels.data());
    lines += band.lines;
  });
  benchmark::ClobberMemory();
  return lines;
}

// The reader's file reads alone: open, size, seek, the same window reads
// and close; false on a file error.
bool ReadLikeTheReader(const Fixture& fixture) {
  platform::File file;
  uint32_t fileSize = 0;
  int error = file.OpenRead(fixture.path);
  if (error == 0) error = file.Size(fileSize);
  if (error == 0) error = file.Seek(0);
  for (uint32_t done = 0; error == 0 && done < fileSize; done += kPictureWindowBytes)
    error = file.ReadExact(WorkBuffer().data(), std::min(fileSize - done, kPictureWindowBytes));
  benchmark::ClobberMemory();
  return error == 0;
}

// With the reading, as the reader shows a picture of the IssueFile.
void BM_ReaderDecode(benchmark::State& state) {
  Size size = kSizes[state.range(0)];
  const Fixture& fixture = PictureFor(size, static_cast<Content>(state.range(1)));
  const ColourMap map = MapFor(state.range(2) != 0);
  uint32_t lines = 0;
  for (auto _ : state) lines += DecodeWithTheReader(fixture, map);
  if (lines != size.height * state.iterations()) state.SkipWithError("wrong number of lines");
  Describe(state, fixture);
}

// Decoding alone: the reader refills its 64,000-byte window from the file
// as it decodes, so the same reads, timed alone right after, are taken off
// each turn's time.
void BM_ReaderDecodeOnly(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Size size = kSizes[state.range(0)];
  const Fixture& fixture = PictureFor(size, static_cast<Content>(state.range(1)));
  const ColourMap map = MapFor(state.range(2) != 0);
  uint32_t lines = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    lines += DecodeWithTheReader(fixture, map);
    const Clock::time_point decoded = Clock::now();
    if (!ReadLikeTheReader(fixture)) state.SkipWithError("the picture file cannot be read");
    const std::chrono::duration<double> reading = Clock::now() - decoded;
    const std::chrono::duration<double> whole = decoded - start;
    state.SetIterationTime(std::max(0.0, whole.count() - reading.count()));
  }
  if (lines != size.height * state.iterations()) state.SkipWithError("wrong number of lines");
  Describe(state, fixture);
}

// What the reader pays for the IssueFile alone, without decoding.
void BM_ReaderFileAccess(benchmark::State& state) {
  Size size = kSizes[state.range(0)];
  const Fixture& fixture = PictureFor(size, static_cast<Content>(state.range(1)));
  for (auto _ : state)
    if (!ReadLikeTheReader(fixture)) state.SkipWithError("the picture file cannot be read");
  Describe(state, fixture);
}

// The peer's source for the picture: its bytes in memory, or its file.
SDL_RWops* PeerSource(const Fixture& fixture, bool fromFile) {
  if (fromFile) return SDL_RWFromFile(fixture.path.c_str(), "rb");
  return SDL_RWFromConstMem(fixture.lbm.data(), static_cast<int>(fixture.lbm.size()));
}

void LoadWithSdlImage(benchmark::State& state, bool fromFile) {
  Size size = kSizes[state.range(0)];
  Content content = static_cast<Content>(state.range(1));
  const Fixture& fixture = PictureFor(size, content);
  // The peer must decode the very picture the reader does.
  SDL_Surface* check = IMG_LoadLBM_RW(PeerSource(fixture, fromFile));
  std::vector<uint8_t> expected = MakePixels(size, content);
  bool same = check && check->w == size.width && check->h == size.height;
  for (int y = 0; same && y < size.height; ++y)
    same = std::memcmp(static_cast<uint8_t*>(check->pixels) + y * check->pitch,
                       expected.data() + y * size.width, size.width) == 0;
  SDL_FreeSurface(check);
  if (!same) state.SkipWithError("SDL2_image decodes other pixels");
  for (auto _ : state) {
    SDL_RWops* source = PeerSource(fixture, fromFile);
    SDL_Surface* surface = source ? IMG_LoadLBM_RW(source) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface || surface->w != size.width || surface->h != size.height) {
      state.SkipWithError(IMG_GetError());
      break;
    }
    benchmark::DoNotOptimize(surface->pixels);
    SDL_FreeSurface(surface);
  }
  Describe(state, fixture);
}

void BM_SdlImageLoadLbm(benchmark::State& state) { LoadWithSdlImage(state, false); }
void BM_SdlImageLoadLbmFromFile(benchmark::State& state) { LoadWithSdlImage(state, true); }

// size: 0 640 x 480, 1 320 x 200; content: 0 artwork, 1 interface, 2 mixed;
// map: 0 identity, 1 remapping.
void ReaderArguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"size", "content", "map"});
  for (int64_t size = 0; size < 2; ++size)
    for (int64_t content = kArtwork; content <= kMixed; ++content)
      for (int64_t map = 0; map < 2; ++map) benchmark->Args({size, content, map});
}
void PeerArguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"size", "content"});
  for (int64_t size = 0; size < 2; ++size)
    for (int64_t content = kArtwork; content <= kMixed; ++content) benchmark->Args({size, content});
}

// On a shared machine the fastest of several repetitions is the steadiest
// figure: run with --benchmark_repetitions=N.
double Fastest(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

// Decoding alone, then with the reading; then the reader's reading alone.
BENCHMARK(BM_ReaderDecodeOnly)
    ->Apply(ReaderArguments)
    ->UseManualTime()
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_SdlImageLoadLbm)->Apply(PeerArguments)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ReaderDecode)->Apply(ReaderArguments)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_SdlImageLoadLbmFromFile)->Apply(PeerArguments)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ReaderFileAccess)->Apply(PeerArguments)->ComputeStatistics("min", Fastest);

}  // namespace
