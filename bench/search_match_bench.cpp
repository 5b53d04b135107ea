// The search's matching core over the demo issue's article texts repeated
// to 64 MB, in their stored (scrambled) form, for a rare word and a common
// one; beside it, in the same run, grep and ripgrep counting the lines with
// the same word, caseless, in the same texts unscrambled, each timed as a
// child process over the file. Every iteration is the best of five runs,
// for the core and the peers alike, and every row gives bytes per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_platform.h"
#include "bench/child_process_timing.h"
#include "content/content_layout.h"
#include "content/content_writer.h"
#include "search/text_match.h"
#include "settings/case_tables.h"

namespace {

constexpr size_t kTextBytes = size_t{64} << 20;
constexpr int kRunsPerIteration = 5;

// A name that two articles of the demo mention, and the word Hungarian
// uses most.
struct Word {
  const char* name;
  const char* text;
};
constexpr Word kWords[] = {{"rare", "ormos"}, {"common", "hogy"}};

struct Texts {
  std::vector<uint8_t> stored;  // the articles one after the other, as the issue stores them
  std::string plainFile;        // the same unscrambled, for the other programs
};

// The demo's article texts, repeated; nullptr with the reason in error.
const Texts* DemoTexts(std::string& error) {
  static Texts texts;
  static std::string loadError;
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    IssueContents contents;
    if (ReadDemoIssue(contents, loadError)) {
      std::vector<uint8_t> plain;
      while (plain.size() < kTextBytes)
        for (const std::vector<uint8_t>& text : contents.texts)
          plain.insert(plain.end(), text.begin(), text.end());
      plain.resize(kTextBytes);
      texts.plainFile = BenchFolder() + "texts.txt";
      std::ofstream(texts.plainFile, std::ios::binary)
          .write(reinterpret_cast<const char*>(plain.data()), std::streamsize(plain.size()));
      ScrambleBytes(plain);
      texts.stored = std::move(plain);
    }
  }
  error = loadError;
  return loadError.empty() ? &texts : nullptr;
}

// The shortest of kRunsPerIteration runs of run(), which answers false
// when it could not do its work.
template <typename Run>
bool BestSeconds(Run&& run, double& best) {
  for (int i = 0; i < kRunsPerIteration; ++i) {
    double seconds = 0;
    if (!run(seconds)) return false;
    best = i == 0 ? seconds : std::min(best, seconds);
  }
  return true;
}

void BM_MatchStoredTexts(benchmark::State& state, const char* word) {
  std::string error;
  const Texts* texts = DemoTexts(error);
  if (!texts) return state.SkipWithError(error.c_str());
  const SearchPattern pattern = MakeSearchPattern(UpperCase(word), LowerCase(word), true);
  const std::span<const uint8_t> bytes = texts->stored;
  size_t matches = 0;
  auto countMatches = [&](double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    matches = 0;
    for (size_t p = FindMatch(bytes, pattern); p != kNoMatch; p = FindMatch(bytes, pattern, p + 1))
      ++matches;
    benchmark::DoNotOptimize(matches);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
  };
  for (auto _ : state) {
    double best = 0;
    BestSeconds(countMatches, best);
    state.SetIterationTime(best);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
  state.counters["matches"] = double(matches);
}
// `program -c -i -F word` over the plain texts in the C locale.
void RunPeer(benchmark::State& state, const std::string& program, const char* word) {
  std::string error;
  const Texts* texts = DemoTexts(error);
  if (!texts) return state.SkipWithError(error.c_str());
  std::string lines;
  auto runProgram = [&](double& seconds) {
    const ChildRun child =
        RunChild({program, "-c", "-i", "-F", word, texts->plainFile}, {{"LC_ALL", "C"}});
    if (!child.started) {
      error = program + " is not installed: no peer to compare with";
    } else if (child.exitCode > 1) {  // 1: no line matched
      error = program + " failed with exit code " + std::to_string(child.exitCode);
    }
    seconds = child.seconds;
    lines = child.output;
    return error.empty();
  };
  for (auto _ : state) {
    double best = 0;
    if (!BestSeconds(runProgram, best)) return state.SkipWithError(error.c_str());
    state.SetIterationTime(best);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(texts->stored.size()));
  state.counters["lines"] = std::stod("0" + lines);
}

void BM_GrepCaselessTexts(benchmark::State& state, const char* word) {
  RunPeer(state, "grep", word);
}

void BM_RipgrepCaselessTexts(benchmark::State& state, const char* word) {
  RunPeer(state, "rg", word);
}

// Each measurement for each word, the core first.
const bool registered = [] {
  const std::pair<const char*, void (*)(benchmark::State&, const char*)> measurements[] = {
      {"BM_MatchStoredTexts", BM_MatchStoredTexts},
      {"BM_GrepCaselessTexts", BM_GrepCaselessTexts},
      {"BM_RipgrepCaselessTexts", BM_RipgrepCaselessTexts}};
  for (const auto& [name, measure] : measurements)
    for (const Word& word : kWords)
      benchmark::RegisterBenchmark((std::string(name) + "/" + word.name).c_str(), measure,
                                   word.text)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
