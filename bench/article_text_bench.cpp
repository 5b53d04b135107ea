// Reading an article of 1 MB (about 15,000 lines of 70 bytes, large mode):
// LoadText with the LineTable, ReadTextByte walking the whole text forwards
// and backwards through the 64,000-byte window, and the bulk walk a block of
// the window at a time that whole-text scans build on.
#include <benchmark/benchmark.h>

#include "bench/bench_platform.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "article/line_table.h"
#include "article/text_scan.h"
#include "article/text_window.h"
#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/issue_contents.h"
#include "content/issue_file.h"
#include "content/shared_buffers.h"
#include "platform/options.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"

namespace {

constexpr uint32_t kTextBytes = 1 << 20;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Justified lines of 68 characters with CR LF, a label line now and then.
std::vector<uint8_t> LongArticle() {
  std::string text;
  for (int line = 1; text.size() < kTextBytes - 80; ++line) {
    if (line % 500 == 0) text += "#label" + std::to_string(line) + "\r\n";
    std::string words =
        "\x9D"
        "012003Egy sor a hossz\xA3 cikkb\x93l, sorsz\xA0ma " +
        std::to_string(line) + ", \x7FId\x93lt\x7Fi sz\x94veg";
    words.resize(68, '.');
    text += words + "\r\n";
  }
  text.resize(kTextBytes - 2, '.');
  text += "\r\n";
  return Bytes(text);
}

bool Ready(benchmark::State& state) {
  static bool ready = false;
  if (ready) return true;
  StartBenchPlatform();
  IssueContents c = OneSectionBenchIssue();
  c.AddArticle("Hossz\xA3 cikk", LongArticle());
  c.files[20] = Bytes("B013.DAT 2\r\n");
  std::string error;
  if (!InstallBenchIssue(c, "article-bench-issue", error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  SetContentOffset();
  WritableSettings().hiddenSections = 1;
  ReserveSharedBuffers();
  ReserveLineTables(true);
  StartExtendedStore();
  LoadContent();
  LoadText(1, true, true);
  ready = true;
  return true;
}

void BM_LoadTextWithLineTable(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) {
    LoadText(1, true, true);
    benchmark::DoNotOptimize(LineCount());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * CurrentText().Length());
  state.counters["lines"] = LineCount();
}
BENCHMARK(BM_LoadTextWithLineTable)->Unit(benchmark::kMillisecond);

void BM_ReadTextByteForward(benchmark::State& state) {
  if (!Ready(state)) return;
  uint32_t length = CurrentText().Length();
  for (auto _ : state) {
    uint32_t sum = 0;
    for (uint32_t p = 1; p <= length; ++p) sum += ReadTextByte(p);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * length);
}
BENCHMARK(BM_ReadTextByteForward)->Unit(benchmark::kMillisecond);

void BM_ReadTextByteBackward(benchmark::State& state) {
  if (!Ready(state)) return;
  uint32_t length = CurrentText().Length();
  for (auto _ : state) {
    uint32_t sum = 0;
    for (uint32_t p = length; p >= 1; --p) sum += ReadTextByte(p);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * length);
}
BENCHMARK(BM_ReadTextByteBackward)->Unit(benchmark::kMillisecond);

// A search's candidate scan at its simplest: every block looked through for
// a byte the text does not hold, with the look-ahead of a 45-byte text.
void BM_ScanTextForward(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) {
    uint32_t found = 0;
    ScanText(1, 44, [&](const TextBlock& block) {
      found += std::memchr(block.bytes.data(), 0, block.owned) != nullptr;
      return true;
    });
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * CurrentText().Length());
}
BENCHMARK(BM_ScanTextForward)->Unit(benchmark::kMillisecond);

}  // namespace
