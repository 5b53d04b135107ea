// The music's whole path: one second of 44.1 kHz 16-bit stereo from each
// demo module, decoded by the sound library and scaled and converted by the
// audio output's mixer in the blocks a device asks for; and the load and
// start of the largest demo module, as PlayModule does them.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_platform.h"
#include "content/content_writer.h"
#include "platform/audio.h"
#include "platform/host/audio_mixer.h"
#include "sound/sound_library.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlockFrames = 512;
constexpr int kFirstModuleFile = 25;

// The demo issue's modules 1 ... 3; empty when there is no demo issue.
const std::vector<std::vector<uint8_t>>& DemoModules() {
  static std::vector<std::vector<uint8_t>> modules = [] {
    std::vector<std::vector<uint8_t>> found;
    IssueContents contents;
    std::string error;
    if (!ReadDemoIssue(contents, error)) return found;
    for (int n = 0; n < 3; ++n) found.push_back(contents.files[kFirstModuleFile - 1 + n]);
    return found;
  }();
  return modules;
}

void BM_MusicOneSecondThroughTheMixer(benchmark::State& state) {
  if (DemoModules().size() < 3) {
    state.SkipWithError("the demo issue is not built");
    return;
  }
  SoundModule* module = nullptr;
  if (LoadSoundModule(DemoModules()[state.range(0) - 1], "bench", module) != kSoundOk) {
    state.SkipWithError("the demo module does not load");
    return;
  }
  platform::host::AudioMixer mixer;
  mixer.Prepare({kRate, 2, 16}, kBlockFrames);
  mixer.Attach(platform::AudioSource::Music, &RenderSoundModule, module);
  mixer.SetGain(platform::AudioSource::Music, 63.0f / 64);
  std::vector<uint8_t> bytes(kBlockFrames * 4);
  for (auto _ : state) {
    for (int done = 0; done < kRate; done += kBlockFrames)
      mixer.Fill(bytes.data(), std::min(kBlockFrames, kRate - done));
    benchmark::DoNotOptimize(bytes.data());
  }
  // The time an iteration takes is the share of a core that playing costs.
  state.counters["core_share"] = benchmark::Counter(
      double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  mixer.Detach(platform::AudioSource::Music);
  FreeSoundModule(module);
}
BENCHMARK(BM_MusicOneSecondThroughTheMixer)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_LoadAndPlayLargestDemoModule(benchmark::State& state) {
  if (DemoModules().size() < 3) {
    state.SkipWithError("the demo issue is not built");
    return;
  }
  const std::vector<uint8_t>* largest = &DemoModules()[0];
  for (const auto& module : DemoModules())
    if (module.size() > largest->size()) largest = &module;
  StartBenchPlatform();
  SetSoundDefaults();
  InitSound();
  for (auto _ : state) {
    SoundModule* module = nullptr;
    LoadSoundModule(*largest, "bench", module);
    PlaySoundModule(module);
    state.PauseTiming();
    FreeSoundModule(module);
    state.ResumeTiming();
  }
  state.counters["module_bytes"] = double(largest->size());
  CloseSound();
}
BENCHMARK(BM_LoadAndPlayLargestDemoModule)->Unit(benchmark::kMillisecond);

}  // namespace
