// The reader's start-up on the demo issue to the first contents frame
// (headless, "/nologo"), and one turn of the main loop that opens another
// section, redrawing the article list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_platform.h"
#include "input/input_state_writers.h"
#include "input/input_wait.h"
#include "input/mouse_state.h"
#include "kernel/main_loop.h"
#include "kernel/startup.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "platform/options.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "ui/background_picture.h"
#include "ui/ui_state.h"
#include "ui/ui_state_writers.h"

namespace {

// A copy of the demo issue with a settings file beside it (no sound card),
// so that the setup program does not run; false when there is no demo issue.
bool PrepareDemoIssue() {
  static int ready = 0;
  if (ready) return ready > 0;
  ready = -1;
  std::error_code error;
  const char* demoIssue = DemoIssuePath();
  if (!*demoIssue || !std::filesystem::is_regular_file(demoIssue, error)) return false;
  const std::string dir = BenchFolder() + "demo/";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(demoIssue, dir + "taviron4",
                             std::filesystem::copy_options::overwrite_existing);
  WritableSettings() = Settings{};
  WritableSettings().Sound_Device_Number = 4;
  SetProgramDirectory(dir);
  SaveSettings();
  StartBenchPlatform();
  // The benchmarks before this one leave buffers and memory blocks taken;
  // a start-up needs the machine as a fresh run finds it.
  platform::RunReleasesUpTo(platform::ReleaseStage::VideoMode);
  platform::SetIssueFilePath(dir + "taviron4");
  platform::SetProgramArguments({dir + "taviron4", "/nologo"});
  ready = 1;
  return true;
}

void BM_StartUpToTheContentsScreen(benchmark::State& state) {
  if (!PrepareDemoIssue()) {
    state.SkipWithError("the demo issue is not built");
    return;
  }
  for (auto _ : state) {
    StartMagazine();
    state.PauseTiming();
    platform::RunReleasesUpTo(platform::ReleaseStage::VideoMode);
    // As at the start of a run: no background picture drawn yet.
    WritableBackgroundPicture() = {};
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToTheContentsScreen)->Unit(benchmark::kMillisecond);

// Each turn opens the other of the first two sections, as the auto-open
// does: the wait returns at once, and the article list is drawn anew.
void BM_MainLoopTurnOpeningASection(benchmark::State& state) {
  if (!PrepareDemoIssue()) {
    state.SkipWithError("the demo issue is not built");
    return;
  }
  StartMagazine();
  int16_t section = 1;
  for (auto _ : state) {
    section = static_cast<int16_t>(3 - section);
    SelectRow(kSectionList, section);
    WritableMouse().MouseActive = false;  // no pointer over the list: the highlighted row counts
    RequestImmediateReturn();
    WritableKeys().autoOpenRequested = true;
    RunContentsTurn();
    if (Ui().CurrentSection != section) state.SkipWithError("the section did not open");
  }
  platform::RunReleasesUpTo(platform::ReleaseStage::VideoMode);
}
BENCHMARK(BM_MainLoopTurnOpeningASection)->Unit(benchmark::kMicrosecond);

}  // namespace
