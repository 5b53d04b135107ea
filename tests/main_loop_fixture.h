// Runs of the reader on a copy of the demo issue, headless, and the screen
// shots they write, compared region by region.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "tests/run_reader.h"

namespace main_loop_testing {

// Inclusive corners in screen pixels.
struct Rect {
  int x1, y1, x2, y2;
};

struct Shot {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB

  bool Empty() const { return pixels.empty(); }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // The sum of all components, a measure of how bright the screen is.
  uint64_t Brightness() const;
};

// Both shots hold the same pixels in the rectangle.
bool SameRegion(const Shot& a, const Shot& b, const Rect& r);
// External mode draws no background picture: every pixel that `viewed`
// draws over black in the rectangle is the one `issue` shows there, and it
// draws some.
bool SameOverBlack(const Shot& viewed, const Shot& issue, const Rect& r);

// Places on the contents screen of the demo issue.
Rect ButtonRegion(int button);      // inside the button's border
Rect CounterRegion();               // the head line's page counter
Rect CaptionRegion();               // the head line's caption
Rect ListCaptionRegion();           // the article list's section title
Rect ArticleRowRegion(int row);     // row 1 ... 15 of the article list
Rect MessageBoxRegion();            // the middle of the screen, where boxes open

// Settings a test starts from: no sound card, everything else as the
// settings file's defaults.
Settings QuietSettings();

// A temporary directory with a copy of the demo issue and a settings file
// beside it.
class DemoReader {
 public:
  // False when the build has not made the demo issue.
  static bool Available();

  explicit DemoReader(const Settings& settings = QuietSettings());

  // Runs the issue with the script (one command a line) and the program's
  // own arguments, in the directory of the copy. The shots of earlier runs
  // move to run-1/, run-2/, ... there.
  testing_support::ReaderRun Run(const std::string& script,
                                 const std::vector<std::string>& programArgs = {"/nologo"});
  // The shot the last run wrote under name; empty when there is none.
  Shot ShotNamed(const std::string& name) const;
  // The directory of the copy, ending with '/'.
  const std::string& Directory() const { return dir_; }

 private:
  std::string dir_;
  int runs_ = 0;
};

}  // namespace main_loop_testing
