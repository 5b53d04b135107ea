/*
 * Prepares a private directory for each reader, runs the program there with a script, and turns
 * the PNG files it writes into pixel arrays that tests compare by rectangle. The constructor has
 * to come first, since it places the issue and the settings that Run depends on. ShotNamed then
 * reads files from that same directory, so it sees what the latest Run left there. The region
 * functions give fixed screen rectangles that fit these shots.
 */
#include "tests/main_loop_fixture.h"

#include <png.h>

#include <filesystem>

#include "settings/settings_state_writers.h"
#include "tests/test_platform.h"
#include "ui/bottom_bar.h"

namespace main_loop_testing {

namespace {

#ifdef TAVIRON_DEMO_ISSUE
constexpr const char* kDemoIssue = TAVIRON_DEMO_ISSUE;
#else
constexpr const char* kDemoIssue = "";
#endif

// The demo's article list is 30 characters wide.
constexpr int kArticleListLeft = 600 - 8 * 30;
constexpr int kArticleListRight = kArticleListLeft + 8 * 30 + 14;

}  // namespace

uint64_t Shot::Brightness() const {
  uint64_t sum = 0;
  for (uint32_t p : pixels) sum += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
  return sum;
}

// Both corners are inclusive. At does no bounds check, so the rectangle must lie inside both
// shots. A shot that could not be read is empty and equals nothing, not even another empty one.
bool SameRegion(const Shot& a, const Shot& b, const Rect& r) {
  if (a.Empty() || b.Empty()) return false;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

bool SameOverBlack(const Shot& viewed, const Shot& issue, const Rect& r) {
  if (viewed.Empty() || issue.Empty()) return false;
  int drawn = 0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) {
      // Black counts as not drawn and is skipped; without the count of drawn pixels a wholly black
      // rectangle would pass as a match.
      if (viewed.At(x, y) == 0) continue;
      if (viewed.At(x, y) != issue.At(x, y)) return false;
      ++drawn;
    }
  return drawn > 0;
}

Rect ButtonRegion(int button) {
  const ButtonRect& b = ButtonRects[button];
  return {b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1};
}
Rect CounterRegion() { return {480, 51, 520, 67}; }
Rect CaptionRegion() { return {140, 51, 460, 67}; }
Rect ListCaptionRegion() { return {kArticleListLeft - 20, 95, 630, 114}; }
Rect ArticleRowRegion(int row) {
  const int top = 108 + 18 * row;
  return {kArticleListLeft, top + 1, kArticleListRight, top + 17};
}
Rect MessageBoxRegion() { return {200, 234, 440, 266}; }

Settings QuietSettings() {
  Settings quiet;
  quiet.Sound_Device_Number = 4;
  quiet.Sound_Device_Port = 544;
  quiet.Sound_Device_Irq = 7;
  quiet.Sound_Device_Dma = 1;
  quiet.Sound_Device_Mixing_Rate = 44100;
  quiet.outputMode = 5;
  return quiet;
}

// The error_code overload makes a failed file check return false instead of throwing.
bool DemoReader::Available() {
  std::error_code error;
  return *kDemoIssue && std::filesystem::is_regular_file(kDemoIssue, error);
}

// copy_file throws when the demo is missing, so callers check Available() first.
DemoReader::DemoReader(const Settings& wanted) : dir_(testing_support::MakeTempDir()) {
  std::filesystem::copy_file(kDemoIssue, dir_ + "taviron4");
  // The settings file as the program writes it, beside the copy.
  const Settings kept = CurrentSettings();
  // SaveSettings takes no arguments and works on the process-wide settings and directory, so both
  // are swapped for the write and then put back for later tests in this process.
  const std::string keptDirectory = ProgramDirectory();
  WritableSettings() = wanted;
  SetProgramDirectory(dir_);
  SaveSettings();
  WritableSettings() = kept;
  SetProgramDirectory(keptDirectory);
}

testing_support::ReaderRun DemoReader::Run(const std::string& script,
                                           const std::vector<std::string>& programArgs) {
  testing_support::WriteFile(dir_ + "script.txt", script);
  // The shots of the run before go into a folder of their own: ShotNamed
  // reads only this run's, and a failing test keeps them all for a look.
  const std::filesystem::path earlier = dir_ + "run-" + std::to_string(runs_++);
  // The first run normally finds no shots, so run-0 is not created; the second moves the first
  // run's shots to run-1. Only .png files move.
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    if (entry.path().extension() != ".png") continue;
    std::filesystem::create_directories(earlier);
    std::filesystem::rename(entry.path(), earlier / entry.path().filename());
  }
  std::vector<std::string> args = {"--issue", dir_ + "taviron4", "--script", dir_ + "script.txt",
                                   "--shots", dir_};
  args.insert(args.end(), programArgs.begin(), programArgs.end());
  return testing_support::RunReader(args, dir_);
}

Shot DemoReader::ShotNamed(const std::string& name) const {
  Shot shot;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::string path = dir_ + name + ".png";
  if (!png_image_begin_read_from_file(&image, path.c_str())) return shot;
  // The format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it. RGB with
  // a row stride of 0 gives packed rows, so pixel i starts at byte 3 * i.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return shot;
  shot.width = static_cast<int>(image.width);
  shot.height = static_cast<int>(image.height);
  shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
  for (size_t i = 0; i < shot.pixels.size(); ++i)
    shot.pixels[i] = uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
  return shot;
}

}  // namespace main_loop_testing
