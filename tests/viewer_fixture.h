// What the article viewer's scenario tests share: small issues built with
// the builder from the demo's interface pictures and articles the test
// writes, run by the reader on the copy of a DemoReader; where text rows
// and cells lie on an article page; and reading a text back from a shot.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/main_loop_fixture.h"

namespace viewer_testing {

using main_loop_testing::DemoReader;
using main_loop_testing::Rect;
using main_loop_testing::SameRegion;
using main_loop_testing::Shot;

struct FixtureArticle {
  std::string title;
  std::string source;           // as an article file of the sources (UTF-8)
  std::string format = "text";  // text or lines
  int background = 60;          // text format only; 0: none (picture 13)
};

struct FixtureFile {
  int number = 0;
  std::string source;  // a path inside the demo's staged sources
  std::string description;
};

// True when the build staged the demo's sources (the fixture issues take
// their interface pictures from there) and made the demo issue.
bool FixturesAvailable();

// Replaces the issue of reader's copy by one named issueName (the base of
// its saved-state file) built from a section holding the articles in order
// (and a secret section after it), the demo's interface pictures,
// backgrounds 60 and 61, and files. The test fails when the builder
// refuses the sources.
void BuildFixtureIssue(const DemoReader& reader, const std::vector<FixtureArticle>& articles,
                       const std::vector<FixtureFile>& files = {},
                       const std::string& issueName = "proba");

// Script lines: the contents screen comes up, then article k of the first
// section is opened and given time to appear.
std::string OpenArticle(int k);
// Key presses a tick apart.
std::string Keys(std::initializer_list<const char*> names);
// The pointer put where it covers nothing that the tests compare: below
// the text band, between the bottom bar's buttons.
std::string Park();
// A click with the left or right button, then the pointer parked and a
// rest of a few ticks.
std::string Click(const char* button, int x, int y);
// Shift+Tab.
std::string ShiftTab();

// Page geometry of a one-column article: the top of text row 1 ... 21 and
// the left edge of character cell 1 ... 75 of an unjustified line.
int RowTop(int row);
int CellLeft(int column);

// The article text band between head line and bottom bar.
Rect TextBand();
// Everything above the bottom bar (whose position bar moves on its own).
Rect AboveBottomBar();

// The shot catches a wipe from one page to the other: every line of the
// text band is that of one of them, and both kinds occur.
bool MidWipe(const Shot& shot, const Shot& from, const Shot& to);

// The shot shows text (code-page bytes) in 8 x 16 cells from (x, y) in one
// colour, in one of the reader's small fonts: the set bits of every glyph
// in that colour, its clear bits in others.
bool ShowsText(const Shot& shot, int x, int y, std::string_view text);
// The message box shows text.
bool ShowsMessage(const Shot& shot, std::string_view text);

}  // namespace viewer_testing
