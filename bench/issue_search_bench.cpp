// The issue-wide search's scan, headless: a full-size issue of 399
// articles, about 20 MB of text, every article loaded and searched with
// the panel's progress bar and counters drawn for it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_platform.h"
#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/issue_contents.h"
#include "content/issue_file.h"
#include "content/label_table.h"
#include "content/shared_buffers.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "input/cursors.h"
#include "search/issue_search.h"
#include "settings/settings_state_writers.h"

namespace {

constexpr int kArticles = 399;
constexpr int kSections = 20;
constexpr size_t kArticleBytes = 50000;  // every tenth article four times that

// Hungarian prose of both cases; the searched words close the last
// article alone (with 399 articles the list has room for one hit, which
// would end the scan), so that the scan reads every article whole.
std::string ArticleText(int article) {
  static const std::string line =
      "Egy sor a cikk sz\x94veg\x82\x62\x93l: \xA0rv\xA1zt\x96r\x93 t\x81k\x94rf\xA3r\xA2g\x82p, "
      "AZ \x90JSZAKA SOR\xA0N.\r\n";
  const size_t bytes = article % 10 == 0 ? 4 * kArticleBytes : kArticleBytes;
  std::string text;
  while (text.size() < bytes) text += line;
  if (article == kArticles) text += "Keresett Sz\x99veg\r\n";
  return text;
}

IssueContents SearchIssueContents(size_t& textBytes) {
  IssueContents c = OneSectionBenchIssue();
  c.header.Sections.clear();
  for (int s = 0; s < kSections; ++s)
    c.header.Sections.push_back({"Rovat " + std::to_string(s + 1),
                                 static_cast<uint16_t>(s * (kArticles / kSections) + 1)});
  textBytes = 0;
  for (int a = 1; a <= kArticles; ++a) {
    const std::string text = ArticleText(a);
    textBytes += text.size();
    c.AddArticle("Cikk " + std::to_string(a), {text.begin(), text.end()});
  }
  return c;
}

bool LoadSearchIssue(size_t& textBytes, std::string& error) {
  StartBenchPlatform();
  if (!InstallBenchIssue(SearchIssueContents(textBytes), "search-bench", error)) return false;
  WritableSettings().hiddenSections = 1;
  FreeCursors();
  FreeContent();
  FreeLabelTable();
  if (WorkBuffer().empty()) ReserveSharedBuffers();
  if (BlockHandle(1) == 0) StartExtendedStore();
  SetContentOffset();
  LoadContent();
  LoadLabelTable();
  InitGraphics(1);
  SetScreenMode(kContentsScreen);
  return true;
}

void BM_SearchIssue399Articles(benchmark::State& state) {
  static size_t textBytes = 0;
  static std::string error;
  static const bool loaded = LoadSearchIssue(textBytes, error);
  if (!loaded) {
    state.SkipWithError(error.c_str());
    return;
  }
  IssueSearchResult result;
  for (auto _ : state) {
    result = ScanIssue("keresett sz\x94veg");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * textBytes));
  state.counters["hits"] = result.hits;
  state.counters["MB"] = static_cast<double>(textBytes) / 1e6;
}
BENCHMARK(BM_SearchIssue399Articles)->Unit(benchmark::kMillisecond);

}  // namespace
