// RenderPage of a dense one-column page (21 justified lines of about 70
// characters with colours and italics) and of a two-column page (42 lines,
// a link on every line in the four kinds, a described 120 x 80 picture and
// an initial letter), drawn straight onto the visible page: the clean band
// put back, the indicator, every character, link and picture, the tables.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "article/article_state_writers.h"
#include "article/page_render.h"
#include "article/page_tables.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "bench/bench_platform.h"
#include "content/content_block.h"
#include "content/content_writer.h"
#include "content/extended_store.h"
#include "content/issue_contents.h"
#include "content/issue_file.h"
#include "content/label_table.h"
#include "content/shared_buffers.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "input/cursors.h"
#include "picture/lbm_encoder.h"
#include "platform/video.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "ui/background_picture.h"
#include "ui/ui_state_writers.h"

namespace {

// Builds an issue of two articles with generated text and pictures, installs and loads it once,
// then renders page 1 of one article over and over. Both benchmarks go through Ready, which shares
// the one loaded issue between them, and then OpenArticle, which selects the text before the timed
// loop starts.
constexpr uint16_t kDenseArticle = 1;
constexpr uint16_t kTwoColumnArticle = 2;
constexpr int kBackground = 13;
// The number is also spelled out as P070 in TwoColumnText and as B070.DAT in the file list, so the
// three must change together.
constexpr int kPicture = 70;
constexpr int kFirstInitial = 100;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

const std::string kCommand = "\x7F";
const std::string kJustify = "\x9D";

// About 70 characters of justified Hungarian text with a colour and an
// italic word.
std::string DenseLine(int n) {
  // The literal is broken before "ben" because a hex escape takes every hex digit after it, and
  // the b would join \x93.
  std::string line = kJustify + "000903" +
                     "A szerkeszt\x93s\x82g \x82jjel-nappal dolgozott, hogy a lemez id\x93" +
                     "ben elk\x82sz\x81lj\x94n, sor " + std::to_string(n) + " " + kCommand +
                     "Ys\xA0rga" + kCommand + "N " + kCommand + "Id\x93lt" + kCommand + "i";
  line.resize(84, '.');
  return line + "\r\n";
}

std::string DenseText() {
  std::string text;
  for (int n = 1; n <= 21; ++n) text += DenseLine(n);
  return text;
}

// Two columns of 21 lines with a link on each line, a picture and an
// initial letter.
std::string TwoColumnText() {
  static const char* kinds[] = {"{{", "{.", "{_", "{#"};
  std::string text;
  for (int n = 1; n <= 42; ++n) {
    std::string line = kJustify + "000902" + "Sor " + std::to_string(n) + " " + kinds[n % 4] +
                       "hivatkoz\xA0s\\cel" + std::to_string(n) + "}} sz\x94veg";
    if (n == 3) line = kCommand + "P070" + line;
    if (n == 24) line = kCommand + "\xDB" + "K";
    if (n == 1) line += "\x13";
    text += line + "\r\n";
  }
  return text;
}

// Pixel values stay below colours: at x 10, y 2 the sum 40 / 8 gives 5. Once an encoding has
// failed, ok stays false and later calls skip theirs and return no bytes, so the caller can test
// ok once after the last picture.
std::vector<uint8_t> Picture(uint16_t width, uint16_t height, int colours, bool& ok) {
  std::vector<uint8_t> pixels(size_t{width} * height), palette(768);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x)
      pixels[y * width + x] = static_cast<uint8_t>((x * 3 + y * 5) / 8 % colours);
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(40 + i * 3);
  std::vector<uint8_t> lbm;
  std::string message;
  ok = ok && EncodePicture(width, height, pixels, palette, lbm, message);
  return lbm;
}

bool LoadRenderIssue(std::string& error) {
  StartBenchPlatform();
  IssueContents c = OneSectionBenchIssue();
  // The order of the two calls has to match kDenseArticle and kTwoColumnArticle.
  c.AddArticle("S\x96r\x96 oldal", Bytes(DenseText()));
  c.AddArticle(
      "K\x82t has\xA0"
      "b",
      Bytes(TwoColumnText()));
  // File n sits at index n - 1, so the 35 initials, files 100 to 134, fill indexes 99 to 133.
  c.files.resize(kFirstInitial + 35);
  c.files[20] = Bytes("B070.DAT Egy k\x82p a partir\xA2l\r\n");
  bool ok = true;
  c.files[kBackground - 1] = Picture(624, 353, 16, ok);
  c.files[kPicture - 1] = Picture(120, 80, 24, ok);
  for (int k = 0; k < 35; ++k) c.files[kFirstInitial + k - 1] = Picture(24, 24, 8, ok);
  if (!ok) {
    error = "a picture cannot be encoded";
    return false;
  }
  if (!InstallBenchIssue(c, "render-page-bench", error)) return false;

  WritableSettings().hiddenSections = 1;
  WritableSettings().Turn_The_Page = 0;
  FreeCursors();
  FreeContent();
  FreeLabelTable();
  // These three are set up only while still empty, so whatever was reserved earlier in the run is
  // kept.
  if (WorkBuffer().empty()) ReserveSharedBuffers();
  if (LineStartTable().empty()) ReserveLineTables(false);
  if (BlockHandle(1) == 0) StartExtendedStore();
  SetContentOffset();
  LoadContent();
  CopyFileCatalogue();
  LoadLabelTable();
  InitGraphics(1);
  SetScreenMode(kArticleScreen);
  // With -1 the last picture differs from kBackground when it is drawn next.
  WritableBackgroundPicture().lastBackgroundPicture = -1;
  DrawBackgroundPicture(kBackground, {});
  return true;
}

// The load runs on the first call only. A failed one is not tried again: each later caller is
// skipped with the same message, and must return without rendering.
bool Ready(benchmark::State& state) {
  static std::string error;
  static bool loaded = LoadRenderIssue(error);
  if (!loaded) state.SkipWithError(error.c_str());
  return loaded;
}

void OpenArticle(uint16_t article) {
  LoadText(article, true, true);
  SetArticleRange(1);
  // Names the picture that LoadRenderIssue has already drawn.
  WritableSectionBackground() = kBackground;
}

void BM_RenderDenseOneColumnPage(benchmark::State& state) {
  if (!Ready(state)) return;
  OpenArticle(kDenseArticle);
  for (auto _ : state) {
    RenderPage(1, 0, 0, PageKind::Main);
    benchmark::DoNotOptimize(platform::FrameBuffer()[640 * 100 + 100]);
    benchmark::ClobberMemory();
  }
  state.counters["pages/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderDenseOneColumnPage)->Unit(benchmark::kMicrosecond);

void BM_RenderTwoColumnPageWithLinksAndPicture(benchmark::State& state) {
  if (!Ready(state)) return;
  OpenArticle(kTwoColumnArticle);
  for (auto _ : state) {
    RenderPage(1, 0, 0, PageKind::Main);
    benchmark::DoNotOptimize(PageLinks().count);
    benchmark::ClobberMemory();
  }
  state.counters["pages/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Plain values, not rates: the counts as the last render left them.
  state.counters["links"] = PageLinks().count;
  state.counters["pictures"] = PagePictures().count;
}
BENCHMARK(BM_RenderTwoColumnPageWithLinksAndPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
