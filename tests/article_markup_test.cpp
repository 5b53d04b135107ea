// The markup of one displayed line as the shared line walk reads it:
// prefixes and endings, commands, links with their captions, targets and
// chains, and the cell of every character; and what a section's first
// line tells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/line_walker.h"
#include "article/markup.h"
#include "platform/code_page.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/text_span_fixture.h"

namespace {

using testing_support::SpanText;

// The items of a walk in a compact form: characters as themselves, link
// captions in [ ], commands in < >.
std::string Describe(const LineWalk& walk) {
  std::string text;
  for (const LineItem& item : walk.items) {
    switch (item.type) {
      case LineItemType::Character: text += static_cast<char>(item.byte); break;
      case LineItemType::Colour:
        text += std::string("<") + static_cast<char>(item.byte) + ">";
        break;
      case LineItemType::Italic: text += item.value ? "<I>" : "<i>"; break;
      case LineItemType::StrikeThrough: text += item.value ? "<C>" : "<c>"; break;
      // Cross-outs, pictures and initial letters carry their x, so an expected string fixes the
      // pixel position as well as the order: in a<P42@24>b the picture stands one 8-pixel cell
      // after the a at 16.
      case LineItemType::CrossOutStart: text += "</" + std::to_string(item.x) + ">"; break;
      case LineItemType::CrossOutEnd: text += "<\\" + std::to_string(item.x) + ">"; break;
      case LineItemType::Font: text += "<F" + std::to_string(item.value) + ">"; break;
      case LineItemType::Picture:
        text += "<P" + std::to_string(item.value) + "@" + std::to_string(item.x) + ">";
        break;
      case LineItemType::InitialLetter:
        text += "<D" + std::to_string(item.value) + "@" + std::to_string(item.x) + ">";
        break;
      case LineItemType::LinkStart: text += "["; break;
      case LineItemType::LinkEnd: text += "]"; break;
    }
  }
  return text;
}

// Spaces are Character items too, so "ab cd e" yields seven positions; commands and link borders
// yield none.
std::vector<int> CharacterXs(const LineWalk& walk) {
  std::vector<int> xs;
  for (const LineItem& item : walk.items)
    if (item.type == LineItemType::Character) xs.push_back(item.x);
  return xs;
}

class LineWalkTest : public testing::Test {
 protected:
  // Settings are global and the justification test changes Wraping_Mode; without the reset its
  // last value would reach the next test.
  void TearDown() override { WritableSettings() = Settings{}; }

  // The text's displayed lines walked as one page from row 1 of the left
  // column; the error of the first line that fails, else of the page end.
  LineWalkError WalkPage(const std::string& bytes, LinePlacement placement = {}) {
    const SpanText text(bytes);
    StartPageWalk(page);
    walks.clear();
    for (const TextLine& line : text.Lines()) {
      // The walk is added before WalkLine runs, so a line that fails still counts in walks.size().
      walks.emplace_back();
      LineWalkError error = WalkLine(text.View(), line, placement, page, walks.back());
      if (error != LineWalkError::None) return error;
      // placement is this function's own copy, so moving it down a row for the next line leaves
      // the caller's value alone.
      ++placement.row;
    }
    // Reached only when every line passed; a link still open at the page end becomes an error
    // here.
    return FinishPageWalk(page);
  }

  PageWalk page;
  std::vector<LineWalk> walks;
};

TEST_F(LineWalkTest, ReadsPrefixesEndingsAndCommands) {
  struct Case {
    const char* what;
    std::string line;
    std::string items;
  };
  // Literals are broken after \x7F when a hex digit such as B, C, F or d follows, because a C++
  // hex escape takes in all the hex digits after it. In the trailer cases E is the position of the
  // last byte: for ab, 0x02, 123 it is 6 and the 0x02 stands at 3. A column mark behind the digits
  // makes E 7, so the same 0x02 is at E - 4. The four initial letters share x 16 because none of
  // them takes a cell.
  const Case cases[] = {
      {"plain", "ab c", "ab c"},
      {"'{' without a kind is a character", "a{b{}", "a{b{}"},
      {"colours and styles",
       "\x7FYa\x7FRb\x7FNc\x7FGd\x7F"
       "Be\x7FWf\x7FIg\x7Fih\x7F"
       "Ci\x7F"
       "cj",
       "<Y>a<R>b<N>c<G>d<B>e<W>f<I>g<i>h<C>i<c>j"},
      {"L, l and unknown letters draw nothing",
       "\x7FLa\x7Flb\x7FZc\x7F\x7F"
       "d",
       "abcd"},
      {"F with 1..8 selects, F9 and F0 only consume",
       "\x7F"
       "F3a\x7F"
       "F9b\x7F"
       "F0c\x7F"
       "F8d",
       "<F3>abc<F8>d"},
      {"a command byte as the last walked byte takes CR as its letter", "ab\x7F", "ab"},
      {"... or the column mark, which is not drawn", "ab\x7F\x13", "ab"},
      {"skip prefix", "\xFBxyzab", "ab"},
      {"title digit 3 skips two bytes",
       "\x1D"
       "3ab",
       "ab"},
      {"trailer with 0x02 at E - 3",
       "ab\x02"
       "123",
       "ab"},
      {"trailer at E - 4 and the column mark",
       "ab\x02"
       "123\x13",
       "ab"},
      {"trailer at E - 4 alone keeps its 0x02",
       "ab\x02"
       "1234",
       "ab\x02"},
      {"pictures stand at the next cell", "a\x7FP042b\x7FPx12", "a<P42@24>b<P0@32>"},
      {"initial letters",
       "\x7F\xDB"
       "A\x7F\xDB\x98\x7F\xDBQ\x7F\xDB"
       "a",
       "<D100@16><D133@16><D134@16><D0@16>"},
      {"cross-out from the next cell to the last drawn", "a\x7F/bc\x7F\\d", "a</24>bc<\\40>d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(WalkPage(c.line + "\r\n"), LineWalkError::None);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(Describe(walks[0]), c.items);
  }
}

TEST_F(LineWalkTest, TitleLinesSpaceTheirLetters) {
  struct Case {
    std::string line;
    int style;
    std::vector<int> xs;
  };
  // Digit 1 gives steps of 10 pixels (an 8-pixel cell plus 2) and digit 2 steps of 12; digit 3
  // keeps the plain 8 and reports style 0.
  const Case cases[] = {
      {"\x1D"
       "1abc",
       1,
       {16, 26, 36}},
      {"\x1D"
       "2abc",
       2,
       {16, 28, 40}},
      {"\x1D"
       "3abc",
       0,
       {16, 24, 32}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(WalkPage(c.line + "\r\n"), LineWalkError::None);
    EXPECT_EQ(walks[0].titleStyle, c.style) << c.line;
    EXPECT_EQ(CharacterXs(walks[0]), c.xs) << c.line;
  }
}

// d1 = 2 cells of indent, d2 = 1 pixel after letters, d3d4 = 10 (2 pixels
// after spaces), d5d6 = 1 stretched space.
TEST_F(LineWalkTest, JustificationPlacesEveryCell) {
  const std::string line =
      "\x9D"
      "211001ab cd e\r\n";
  struct Case {
    const char* what;
    int16_t wrapping;
    int screenLine;
    int16_t originX;
    std::vector<int> xs;
  };
  // Justified: the indent puts a at 16 + 2 * 8 = 32, and letters step 8 + 1, so b is at 41 and the
  // space at 50. The first space takes 8 + 2 and the one stretched pixel, which puts c at 61; the
  // second has no stretched pixel left and steps 10, from 79 to 89. The right column adds 312 to
  // every x, the pop-up its origin of 100.
  const Case cases[] = {
      {"justified", 1, 1, 0, {32, 41, 50, 61, 70, 79, 89}},
      {"left aligned keeps the indent only", 2, 1, 0, {32, 40, 48, 56, 64, 72, 80}},
      {"right column", 1, 22, 0, {344, 353, 362, 373, 382, 391, 401}},
      {"pop-up origin", 1, 1, 100, {132, 141, 150, 161, 170, 179, 189}},
  };
  for (const Case& c : cases) {
    WritableSettings().Wraping_Mode = c.wrapping;
    ASSERT_EQ(WalkPage(line, PlaceScreenLine(c.screenLine, c.originX, 0)), LineWalkError::None);
    EXPECT_EQ(CharacterXs(walks[0]), c.xs) << c.what;
  }
  // Rows: the cell tops, and the pop-up's origin below them.
  LinePlacement placement;
  placement.row = 21;
  placement.originY = 5;
  ASSERT_EQ(WalkPage("a\r\n", placement), LineWalkError::None);
  // Row 1 starts at 62 + 16 = 78, the top the link tests expect on a first line; row 21 with the
  // origin gives 403.
  EXPECT_EQ(walks[0].rowTop, 62 + 16 * 21 + 5);
}

// Spaces before a caption take cells; the caption's spacing leaves out the
// stretched pixel and counts in the piece's width; the text after the link
// goes on from there.
TEST_F(LineWalkTest, LinkCaptionsAreLaidOutLikeText) {
  ASSERT_EQ(WalkPage("\x9D"
                     "011001x{_  a b\\tgt}}y\r\n"),
            LineWalkError::None);
  EXPECT_EQ(Describe(walks[0]), "x[a b]y");
  // x at 16 (a = 1); two spaces take cells 3 and 4; a at cell 5.
  EXPECT_EQ(CharacterXs(walks[0]), (std::vector<int>{16, 41, 50, 60, 69}));
  ASSERT_EQ(page.links.size(), 1u);
  const LinkPiece& link = page.links[0];
  EXPECT_EQ(link.kind, LinkKind::Underlined);
  // The leading spaces step a plain 8 each, without the spacing digits: 16 + 9 + 8 + 8 = 41. The
  // link's left edge is one pixel before that.
  EXPECT_EQ(link.captionX, 41);
  EXPECT_EQ(link.left, 40);
  // a takes 8 + 1, the space 8 + 2 and b 8 + 1: 28 pixels from 41 end at 69, where y stands.
  EXPECT_EQ(link.width, 3 * 8 + 1 + 2 + 1);
  EXPECT_EQ(link.top, 78);
  EXPECT_EQ(link.target, "tgt");
  EXPECT_EQ(link.role, kNotChained);
  EXPECT_TRUE(link.closed);
}

TEST_F(LineWalkTest, TargetRules) {
  const std::string seventeen = "ABCDEFGHIJKLMNOPQ";
  struct Case {
    std::string target;
    std::string kept;
    bool lowered;
  };
  // A plain target keeps 16 bytes, one with "!" 18 including the mark, one with "!!" 64 including
  // both. "~" is dropped before the cut, so 16 letters remain, and it puts the link 8 pixels
  // lower, at 86 instead of 78. The name after 0xFB is within the limit and keeps that byte.
  const Case cases[] = {
      {seventeen, "ABCDEFGHIJKLMNOP", false},
      {std::string("!") + seventeen.substr(1), std::string("!") + seventeen.substr(1), false},
      {std::string("!") + seventeen + "XY", (std::string("!") + seventeen).substr(0, 18), false},
      {std::string("!!") + std::string(70, 'n'), std::string("!!") + std::string(62, 'n'), false},
      {std::string("~") + seventeen, "ABCDEFGHIJKLMNOP", true},
      {"\xFB"
       "007game.zip",
       "\xFB"
       "007game.zip",
       false},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(WalkPage(std::string("{.x\\") + c.target + "}}\r\n"), LineWalkError::None);
    ASSERT_EQ(page.links.size(), 1u);
    EXPECT_EQ(page.links[0].target, c.kept) << c.target;
    EXPECT_EQ(page.links[0].top, c.lowered ? 86 : 78) << c.target;
  }
}

TEST_F(LineWalkTest, ChainMarkersTieLinksOfThePage) {
  ASSERT_EQ(WalkPage("{#a\\one\x19}} {#b\\\x18}}\r\n"
                     "{{c\\~three\x19\x19}}\r\n"
                     "{{d\\\x19\x18}}{{e\\\x18\x18}} {.f\\\x18}}\r\n"),
            LineWalkError::None);
  struct Expected {
    uint8_t role;
    std::string target;
    int top;
  };
  // One 0x19 at the end of a target opens a chain of two, two of them a chain of three; 0x19 0x18
  // marks its middle and 0x18 0x18 its end. A link with markers only takes over the target before
  // it, even f, which comes after a finished chain. The 8 pixels of "~" stay with c (94 + 8 =
  // 102); the links that inherit "three" keep the plain top of row 3, 110.
  const Expected expected[] = {
      {kFirstOfTwo, "one", 78},       {kSecondOfTwo, "one", 78},    {kFirstOfThree, "three", 102},
      {kMiddleOfThree, "three", 110}, {kLastOfThree, "three", 110}, {kSecondOfTwo, "three", 110},
  };
  ASSERT_EQ(page.links.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(page.links[i].role, expected[i].role) << i;
    EXPECT_EQ(page.links[i].target, expected[i].target) << i;
    EXPECT_EQ(page.links[i].top, expected[i].top) << i;
  }
  EXPECT_EQ(page.links[2].kind, LinkKind::Button);
}

// A caption open at the line end goes on after the next line's prefix, as
// a piece of its own; all pieces get the target of the last line.
TEST_F(LineWalkTest, CaptionsRunOverUpToThreeLines) {
  // On the first line }} comes before any backslash, so it is caption text and the link stays
  // open. "lost" is not followed by }} and does not close the link either; "far" takes its place
  // in all three pieces.
  ASSERT_EQ(WalkPage("x{.ab}}\r\n"
                     "\x9D"
                     "100000 cd\\lost\r\n"
                     "ef\\far}}g\r\n"),
            LineWalkError::None);
  EXPECT_EQ(Describe(walks[0]), "x[ab}}]");
  EXPECT_EQ(Describe(walks[1]), "[cd]");
  EXPECT_EQ(Describe(walks[2]), "[ef]g");
  ASSERT_EQ(page.links.size(), 3u);
  const int roles[] = {kFirstOfThree, kMiddleOfThree, kLastOfThree};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(page.links[i].kind, LinkKind::Dotted);
    EXPECT_EQ(page.links[i].target, "far");
    EXPECT_EQ(page.links[i].role, roles[i]);
  }
  EXPECT_EQ(page.links[1].captionX, 32);  // indent 1, then the leading space
  EXPECT_EQ(page.links[1].rowTop, 94);

  ASSERT_EQ(WalkPage("{_ab\r\ncd\\t}}\r\n"), LineWalkError::None);
  EXPECT_EQ(page.links[0].role, kFirstOfTwo);
  EXPECT_EQ(page.links[1].role, kSecondOfTwo);
  EXPECT_EQ(page.links[1].target, "t");
}

TEST_F(LineWalkTest, UnclosedLinksAreErrors) {
  // The third line has a target but no }}, so the link would need a fourth line. The walk stops
  // there, which leaves three walks.
  EXPECT_EQ(WalkPage("{{a\r\nb\r\nc\\t\r\nd}}\r\n"), LineWalkError::LinkOverThreeLines);
  EXPECT_EQ(walks.size(), 3u);
  // Without a backslash the }} belongs to the caption, so the link is still open when the page
  // ends.
  EXPECT_EQ(WalkPage("a {{caption}}\r\n"), LineWalkError::PageEndsInLink);
  EXPECT_EQ(WalkPage("{#a\r\nb\\t}}\r\n"), LineWalkError::None);
  EXPECT_EQ(platform::Cp437ToUtf8(LineWalkErrorText(LineWalkError::LinkOverThreeLines)),
            "Bezáratlan, vagy több, mint 3 soros Hyper Text!");
  EXPECT_EQ(platform::Cp437ToUtf8(LineWalkErrorText(LineWalkError::PageEndsInLink)),
            "Véget ért az oldal, a Hyper Text meg még mindig nincs bezárva");
}

TEST(SectionMarkupTest, BackgroundNumberAndPictureOnlyArticles) {
  struct Case {
    std::string firstLine;
    int16_t background;
  };
  // 77 stands for the number in force before the call. Three digits after 0x02 replace it, with or
  // without a column mark behind them; a longer line without them gives kContentsBackground
  // instead of keeping 77.
  const Case cases[] = {
      {"Title\x02"
       "045",
       45},
      {"Title\x02"
       "210\x13",
       210},
      {"Title", kContentsBackground},
      {"ab", 77},  // ends at position 2: the number stays
  };
  for (const Case& c : cases) {
    const SpanText text(c.firstLine + "\r\nnext\r\n");
    EXPECT_EQ(BackgroundNumber(text.View(), text.Lines()[0].end, 77), c.background) << c.firstLine;
  }
  int picture = 0;
  // The 0xA8 has to be the very first byte: an empty text and one with a letter before it are both
  // refused.
  EXPECT_FALSE(PictureOnlyArticle(TextSpan(""), picture));
  EXPECT_FALSE(PictureOnlyArticle(TextSpan("x\xA8"
                                           "123"),
                                  picture));
  ASSERT_TRUE(PictureOnlyArticle(TextSpan("\xA8"
                                          "123"),
                                 picture));
  EXPECT_EQ(picture, 123);
}

}  // namespace
