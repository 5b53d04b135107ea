/*
 * Builds a small issue on disk from the demo's art and a test's own articles, writes input scripts
 * for it and checks the screen shots that result. BuildFixtureIssue gathers sources and a manifest
 * in a temporary directory and has the issue built into the reader's directory. OpenArticle, Keys,
 * Click and the other script helpers return plain text lines that can be joined in playing order.
 * MidWipe, ShowsText and ShowsMessage judge a shot by its pixels, using the same screen geometry
 * as the rectangles here.
 */
#include "tests/viewer_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "graphics/fonts.h"
#include "tests/tavpack_fixture.h"
#include "tests/test_platform.h"
#include "ui/message_box.h"

namespace viewer_testing {

namespace {

#ifdef TAVIRON_DEMO_SOURCES
// The slash is joined on at compile time, so the macro must be a string literal; relative paths
// such as art/001.lbm are then appended directly.
constexpr const char* kDemoSources = TAVIRON_DEMO_SOURCES "/";
#else
constexpr const char* kDemoSources = "";
#endif

// The demo's interface pictures (12 is not one); every fixture issue also
// takes its animations 57 to 59 and backgrounds 60 and 61.
constexpr int kInterfaceFiles[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15};

// Pads to the three digits of the demo's file names: 7 becomes 007. The number must not need more
// than three characters, because the unsigned subtraction would wrap.
std::string Three(int n) {
  std::string digits = std::to_string(n);
  return std::string(3 - digits.size(), '0') + digits;
}

// Any extra must be whole manifest lines, each with its own line end, since the next block is
// appended straight after it.
std::string FileBlock(int number, const std::string& source, const std::string& extra = "") {
  return "\n[file " + std::to_string(number) + "]\nsource = " + source + "\n" + extra;
}

}  // namespace

bool FixturesAvailable() {
  // The overload with an error code makes a missing directory give false instead of an exception.
  std::error_code error;
  return *kDemoSources && DemoReader::Available() &&
         std::filesystem::is_directory(std::string(kDemoSources) + "art", error);
}

// The ASSERT at the end leaves only this function, so a caller that must not go on after a failed
// build has to check for the failure itself.
void BuildFixtureIssue(const DemoReader& reader, const std::vector<FixtureArticle>& articles,
                       const std::vector<FixtureFile>& files, const std::string& issueName) {
  const std::string dir = testing_support::MakeTempDir();
  std::vector<std::string> copied = {"art/palette.pal", "art/cursors.bin"};
  std::string manifest =
      "[issue]\nname = " + issueName +
      "\nstem = proba\ncaption = Proba\nsection-list-width = 16\n"
      "article-list-width = 30\npalette = art/palette.pal\ncursors = art/cursors.bin\n"
      "\n[music]\ntitle = Zene ki\n\n[section]\ntitle = ELSO\n";
  for (size_t k = 0; k < articles.size(); ++k) {
    const FixtureArticle& a = articles[k];
    const std::string path = "articles/" + std::to_string(k + 1) + ".txt";
    std::filesystem::create_directories(dir + "articles");
    testing_support::WriteFile(dir + path, a.source);
    // Articles belong to the section block before them, so these must be appended before the
    // secret section's block.
    manifest +=
        "\n[article]\ntitle = " + a.title + "\nsource = " + path + "\nformat = " + a.format + "\n";
    if (a.format == "text" && a.background)
      manifest += "background = " + std::to_string(a.background) + "\n";
  }
  // The last section is the secret one, not listed.
  testing_support::WriteFile(dir + "articles/titok.txt", "Titok.\n");
  manifest +=
      "\n[section]\ntitle = TITKOS\n\n[article]\ntitle = Titok\nsource = articles/titok.txt\n";
  for (int n : kInterfaceFiles) {
    copied.push_back("art/" + Three(n) + ".lbm");
    manifest += FileBlock(n, copied.back());
  }
  for (int n : {57, 58, 59}) {
    copied.push_back("animations/" + Three(n) + ".ani");
    manifest += FileBlock(n, copied.back());
  }
  for (int n : {60, 61}) {
    copied.push_back("art/" + Three(n) + ".lbm");
    manifest += FileBlock(n, copied.back(), "level = 3\n");
  }
  for (const FixtureFile& f : files) {
    copied.push_back(f.source);
    manifest += FileBlock(f.number, f.source,
                          f.description.empty() ? "" : "description = " + f.description + "\n");
  }
  // Sources may lie in different directories, so each parent is created first. Overwriting lets a
  // test list a file that the fixture has already copied; without it the second copy would throw.
  for (const std::string& path : copied) {
    std::filesystem::create_directories(std::filesystem::path(dir + path).parent_path());
    std::filesystem::copy_file(kDemoSources + path, dir + path,
                               std::filesystem::copy_options::overwrite_existing);
  }
  testing_support::WriteFile(dir + "issue.txt", manifest);

  const std::string issue = reader.Directory() + "taviron4";
  // Removed first so that an issue left by an earlier build cannot pass for this one; a missing
  // file is no error here.
  std::filesystem::remove(issue);
  tavpack_testing::CommandResult built = tavpack_testing::Build(dir, issue);
  ASSERT_EQ(built.exitCode, 0) << built.err;
}

// Counts from 1 and relies on the list starting at its first row: article 3 takes two Downs before
// Enter, article 1 none.
std::string OpenArticle(int k) {
  std::string script = "wait 40\nkey Right\nwait 1\n";
  for (int i = 1; i < k; ++i) script += "key Down\nwait 1\n";
  return script + "key Enter\nwait 30\n";
}

std::string Keys(std::initializer_list<const char*> names) {
  std::string script;
  for (const char* name : names) script += std::string("key ") + name + "\nwait 1\n";
  return script;
}

std::string Park() { return "moveto 185 455\nwait 2\n"; }

std::string Click(const char* button, int x, int y) {
  return std::string("click ") + button + " " + std::to_string(x) + " " + std::to_string(y) +
         "\nwait 1\n" + Park() + "wait 3\n";
}

std::string ShiftTab() { return "down LShift\nkey Tab\nup LShift\nwait 1\n"; }

int RowTop(int row) { return 62 + 16 * row; }
int CellLeft(int column) { return 8 + 8 * column; }

// Both corners are inclusive: 8 to 631 is 624 columns and 68 to 420 is 353 lines.
Rect TextBand() { return {8, 68, 631, 420}; }
Rect AboveBottomBar() { return {0, 0, 639, 421}; }

// Every line of the band must match one of the two pictures in full. Lines that look the same in
// both prove nothing, so at least one must be only old and one only new; a finished wipe, or two
// equal pictures, gives false. Where the old and new lines lie is not checked.
bool MidWipe(const Shot& shot, const Shot& from, const Shot& to) {
  const Rect band = TextBand();
  bool old = false, fresh = false;
  for (int y = band.y1; y <= band.y2; ++y) {
    const Rect line{band.x1, y, band.x2, y};
    const bool isOld = SameRegion(shot, from, line), isNew = SameRegion(shot, to, line);
    if (!isOld && !isNew) return false;
    old = old || (isOld && !isNew);
    fresh = fresh || (isNew && !isOld);
  }
  return old && fresh;
}

// Tries the fonts one by one, and the whole text must match in a single font. The colour is not
// given but read from the shot at the first set bit; after that every set bit must have it and
// every clear bit must not.
bool ShowsText(const Shot& shot, int x, int y, std::string_view text) {
  if (shot.Empty() || text.empty()) return false;
  for (const uint8_t* font : {BaseFont1, BaseFont2, Font2, Font3, Font4, CapsFont}) {
    auto setAt = [&](size_t i, int row, int column) {
      return (font[16 * static_cast<uint8_t>(text[i]) + row] & (0x80 >> column)) != 0;
    };
    auto pixelAt = [&](size_t i, int row, int column) {
      return shot.At(x + 8 * static_cast<int>(i) + column, y + row);
    };
    // The colour of the first set bit, then every bit against it.
    bool coloured = false;
    uint32_t colour = 0;
    for (size_t i = 0; i < text.size() && !coloured; ++i)
      for (int row = 0; row < 16 && !coloured; ++row)
        for (int column = 0; column < 8 && !coloured; ++column)
          if (setAt(i, row, column)) {
            colour = pixelAt(i, row, column);
            coloured = true;
          }
    // Starts false when no glyph has a set bit, so a text of blanks is never reported as shown.
    bool shown = coloured;
    for (size_t i = 0; i < text.size() && shown; ++i)
      for (int row = 0; row < 16 && shown; ++row)
        for (int column = 0; column < 8 && shown; ++column)
          shown = setAt(i, row, column) == (pixelAt(i, row, column) == colour);
    if (shown) return true;
  }
  return false;
}

bool ShowsMessage(const Shot& shot, std::string_view text) {
  if (text.size() > kMessageBoxMaxText) text = text.substr(0, kMessageBoxMaxText);
  // Repeats the box's centring: 10 characters put its left edge at 272 and the text at 280. The
  // cut above must come first, as the edge depends on the length shown.
  const int left = 312 - 4 * static_cast<int>(text.size());
  return ShowsText(shot, left + 8, 242, text);
}

}  // namespace viewer_testing
