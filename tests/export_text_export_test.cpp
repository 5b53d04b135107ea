// An article's lines written as plain text: what of the markup is dropped,
// what is kept or moved (initial letters, pictures, plain links), links
// over several lines; and the boxes of the saved text file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/save_header.h"
#include "export/text_export.h"
#include "platform/code_page.h"
#include "tests/text_span_fixture.h"

namespace {

using testing_support::SpanText;

// One walk goes through all the lines in order, because an open link, a carried initial or the
// picture count from one line changes how the next is written. The caller owns it and can look at
// what is left in it afterwards.
std::vector<std::string> Written(const std::string& text, PlainTextWalk& walk) {
  SpanText span(text);
  std::vector<std::string> lines;
  for (const TextLine& line : span.Lines()) lines.push_back(PlainTextLine(span.View(), line, walk));
  return lines;
}

// Each input line has its own entry in lines, even when nothing of it is left to write.
struct Case {
  const char* what;
  std::string text;
  std::vector<std::string> lines;
};

// Most commands are 0x7F and one letter, and both bytes go: 0x7F, I, "it", 0x7F, i leaves "it". F
// takes one byte more, so 0x7F, F, 2, "Font" leaves "Font".
TEST(PlainTextLineTest, MarkupIsTakenOutAndWhatIsReadStays) {
  const std::string longLine(300, 'x');
  // Some literals are split after a hex escape because the escape would otherwise take in the
  // digits or letters A to F that follow: "\x1D" and "1Title" must not be joined.
  const Case cases[] = {
      {"a justified line loses its seven prefix bytes",
       "\x9D"
       "312007Justified text\r\n",
       {"Justified text"}},
      {"a title loses its two",
       "\x1D"
       "1Title\r\n\x1D"
       "3Other digit\r\n",
       {"Title", "Other digit"}},
      {"a skip prefix stays as characters",
       "\xFB"
       "abcText\r\n",
       {"\xFB"
        "abcText"}},
      {"a trailer with its background number is not written",
       "First line\x02"
       "060\r\n",
       {"First line"}},
      {"nor the column mark after it",
       "Two columns\x02"
       "061\x13\r\n",
       {"Two columns"}},
      {"colours, italics, strike-through and cross-outs are dropped",
       "\x7FYyellow\x7FN \x7FIit\x7Fi \x7F"
       "Cst\x7F"
       "c \x7F/x\x7F\\ \x7FLl\r\n",
       {"yellow it st x l"}},
      {"F takes its digit, also one that selects no font",
       "\x7F"
       "F2Font\x7F"
       "F9s\r\n",
       {"Fonts"}},
      {"the low quote becomes a double quote", "\x80Quoted\"\r\n", {"\"Quoted\""}},
      {"a brace without a kind is a character", "{x} and {!y\r\n", {"{x} and {!y"}},
      {"button, underlined and dotted links keep their captions",
       "A {{button\\label}} B {_under\\x}} C {.dots\\!message}}.\r\n",
       {"A button B under C dots."}},
      {"spaces leading a caption stay", "see{{  here\\x}}!\r\n", {"see  here!"}},
      {"a plain link keeps its syntax and target",
       "Go {#there\\target}} now\r\n",
       {"Go {#there\\target}} now"}},
      {"a caption closed without a target runs to the line's end",
       "a {_cap}} b\r\n",
       {"a cap}} b"}},
      {"a line is cut at 255 characters", longLine + "\r\n", {longLine.substr(0, 255)}},
      {"a command as the last byte takes the CR as its letter",
       "End\x7F\r\nNext\r\n",
       {"End", "Next"}},
  };
  for (const Case& c : cases) {
    // A fresh walk for each case keeps a link left open by one text from reaching into the next.
    PlainTextWalk walk;
    EXPECT_EQ(Written(c.text, walk), c.lines) << c.what;
  }
}

// A caption goes on over a line end but a dropped target does not: after "{{button\lab" the next
// line starts as ordinary text, so "el}} after" is written whole. A line prefix is still removed
// inside an open caption, as with the seven bytes before "part". The last case sets the limit: a,
// b and c are the three open lines, and the fourth keeps its backslash and braces.
TEST(PlainTextLineTest, LinksGoOnOverLinesAsTheyDoOnThePage) {
  const Case cases[] = {
      {"a caption over two lines",
       "Read {_the first\r\n\x9D"
       "000000part\\label}} on\r\n",
       {"Read the first", "part on"}},
      {"a target begun and closed on the next line",
       "A {{button\\lab\r\nel}} after\r\n",
       {"A button", "el}} after"}},
      {"a plain link over three lines keeps all of it",
       "x {#one\r\ntwo\r\nthree\\t}} y\r\n",
       {"x {#one", "two", "three\\t}} y"}},
      {"an empty line leaves the link open", "{_a\r\n\r\nb\\t}}c\r\n", {"a", "", "bc"}},
      {"after three open lines the next line stands as written",
       "{_a\r\nb\r\nc\r\nd\\x}}\r\n",
       {"a", "b", "c", "d\\x}}"}},
  };
  for (const Case& c : cases) {
    PlainTextWalk walk;
    EXPECT_EQ(Written(c.text, walk), c.lines) << c.what;
  }
}

TEST(PlainTextLineTest, AnInitialLetterOpensTheNextLine) {
  PlainTextWalk walk;
  // The line holding only the initial comes out empty but still counts as a line. Its T waits in
  // the walk and is put in front of the next line once that line's seven prefix bytes are gone,
  // giving "The story".
  EXPECT_EQ(Written("\x7F\xDBT\r\n\x9D"
                    "000000he story\r\nplain\r\n",
                    walk),
            (std::vector<std::string>{"", "The story", "plain"}));
  // The initial is used up by one line; were it still set, a later line would get a second T.
  EXPECT_FALSE(walk.carriedInitial);
}

TEST(PlainTextLineTest, PicturesLeaveTheirNumberInTheSave) {
  PlainTextWalk walk;
  // The number in the brackets is the place in walk.pictures, not the picture's own number: 007
  // becomes 1, 012 becomes 2, and 007 again becomes 3 with a second entry in the list.
  EXPECT_EQ(Written("A\x7FP007 b\r\n\x7FP012\x7FP007\r\n{_cap\x7FP009\\x}}\r\n", walk),
            (std::vector<std::string>{"A[1.k\x82p] b", "[2.k\x82p][3.k\x82p]", "cap\x7FP009"}));
  // A command inside a caption is part of the caption.
  EXPECT_EQ(walk.pictures, (std::vector<uint16_t>{7, 12, 7}));
}

// Counted in the code page's characters: every line of the header box is
// 42 wide, with the frame bytes where they belong.
TEST(SaveHeaderTest, TheHeaderBoxIsFortyTwoWideWithItsTexts) {
  // The last argument picks the text of the seventh line: true for the whole article here, false
  // for a linked section further down.
  const std::string box = SaveHeaderBox("Caption", "Title", true);
  std::vector<std::string> lines;
  for (size_t at = 0; at < box.size();) {
    const size_t end = box.find("\r\n", at);
    // This must stop the test, since npos plus 2 wraps round to 1 and the loop would never end. It
    // also means that the last line of the box needs its CR LF.
    ASSERT_NE(end, std::string::npos);
    lines.push_back(box.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 10u);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 42u) << line;
  EXPECT_EQ(lines[0], "\xC9" + std::string(40, '\xCD') + "\xBB");
  // The ten characters of the name stand in the middle of the 40 inside the frame, with 15 spaces
  // on either side.
  EXPECT_EQ(lines[1], "\xBA               TAVIRON #4               \xBA");
  EXPECT_EQ(lines[2],
            "\xBA"
            "Caption" +
                std::string(33, ' ') + "\xBA");
  EXPECT_EQ(lines[3], "\xC7" + std::string(40, '\xC4') + "\xB6");
  EXPECT_EQ(lines[6], "\xBATartom\xA0ny : Teljes cikk                 \xBA");
  // No padding is added here, so together with the width check above this holds kSaveNotice to
  // exactly 40 bytes.
  EXPECT_EQ(lines[8], "\xBA" + std::string(kSaveNotice) + "\xBA");
  EXPECT_EQ(lines[9], "\xC8" + std::string(40, '\xCD') + "\xBC");

  const std::string section = SaveHeaderBox(std::string(50, 'c'), "Title", false);
  EXPECT_NE(section.find("\xBATartom\xA0ny : Linkelt sz\x94vegr\x82sz          \xBA\r\n"),
            std::string::npos);
  // The caption may be longer than the box: it is cut, not widened.
  EXPECT_NE(section.find("\xBA" + std::string(40, 'c') + "\xBA\r\n"), std::string::npos);
}

TEST(SaveHeaderTest, LabelBoxesGrowWithTheirNumber) {
  struct Box {
    int number;
    std::string middle;
  } cases[] = {
      {1, "\xC3\xC4\xC4> 1. LINK <\xC4\xC4\xB4"},     {9, "\xC3\xC4\xC4> 9. LINK <\xC4\xC4\xB4"},
      {10, "\xC3\xC4\xC4> 10. LINK <\xC4\xC4\xB4"},   {12, "\xC3\xC4\xC4> 12. LINK <\xC4\xC4\xB4"},
      {100, "\xC3\xC4\xC4> 100. LINK <\xC4\xC4\xB4"},
  };
  for (const Box& c : cases) {
    // The 14 are the fixed characters between the side pieces: four before the number, eight from
    // its full stop to the "<", and two after. So 9 gives a rule of 15, 10 gives 16 and 100 gives
    // 17.
    const size_t rule = 14 + std::to_string(c.number).size();  // 15 for one digit
    EXPECT_EQ(LabelBox(c.number), "\xDA" + std::string(rule, '\xC4') + "\xBF\r\n" + c.middle +
                                      "\r\n\xC0" + std::string(rule, '\xC4') + "\xD9\r\n")
        << c.number;
    // This checks the table against the formula, the two extra bytes being the side pieces, so
    // that a mistyped middle row shows up as such.
    EXPECT_EQ(c.middle.size(), rule + 2) << c.number;
  }
}

}  // namespace
