// Loading the table of contents of a full-size issue (399 articles).
#include <benchmark/benchmark.h>

#include "bench/bench_platform.h"

#include <cstdio>
#include <string>

#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/issue_contents.h"
#include "content/issue_file.h"
#include "content/shared_buffers.h"
#include "input/cursors.h"
#include "platform/options.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// 20 sections of about 20 articles, each a few lines of text.
IssueContents FullIssue() {
  IssueContents c;
  c.header.IssueName = "TAVIRON4";
  c.header.FileStem = "TAV";
  c.header.SectionListWidth = 16;
  c.header.ArticleListWidth = 30;
  c.header.CentreTitles = 1;
  c.header.IssueCaption = "Benchmark";
  c.header.MusicTitles = {"Zene", "Zene ki"};
  // Section s starts at article s * 20 + 1: the first at 1, the last (s = 19) at 381, which leaves
  // it 19 of the 399 articles where the others have 20.
  for (int s = 0; s < 20; ++s)
    c.header.Sections.push_back(
        {"Rovat " + std::to_string(s + 1), static_cast<uint16_t>(s * 20 + 1)});
  for (int a = 0; a < 399; ++a) {
    std::string text;
    for (int line = 0; line < 30; ++line) text += "Egy sor a cikk szovegebol, sorszam " +
                                                  std::to_string(line) + "\r\n";
    c.AddArticle("Cikk cime szama " + std::to_string(a + 1), Bytes(text));
  }
  // Index 19 is file 20, the empty hypertext database, and index 20 is file 21, the FileCatalogue.
  c.files.assign(21, {});
  c.files[19] = Bytes("0\r\n");
  c.files[20] = Bytes("B013.DAT 2\r\n");
  return c;
}

void BM_LoadContent399Articles(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count, so the
  // issue is built and installed once per process. The flag is set last: after a failed install
  // the next call tries again.
  static bool ready = false;
  if (!ready) {
    StartBenchPlatform();
    std::string error;
    if (!InstallBenchIssue(FullIssue(), "bench-issue", error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    SetContentOffset();
    WritableSettings().hiddenSections = 1;
    ReserveSharedBuffers();
    StartExtendedStore();
    ready = true;
  }
  for (auto _ : state) {
    LoadContent();
    benchmark::DoNotOptimize(ArticleCount());
    // Freeing inside the loop lets each round load afresh; the reported time therefore includes
    // the freeing.
    FreeCursors();
    FreeContent();
  }
  state.counters["articles"] = ArticleCount();
}
BENCHMARK(BM_LoadContent399Articles)->Unit(benchmark::kMicrosecond);

}  // namespace
