// What the terminal's key sequences become: set-1 make codes with their
// modifiers, for the xterm, rxvt and Linux console descriptions, and the
// mouse reports and answers that arrive on the same line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/terminal_key_decoder.h"

namespace {

using platform::sdl::TerminalEvent;
using platform::sdl::TerminalKeyDecoder;
using Kind = TerminalEvent::Kind;

// Added to a time passed to Next(), so the tests step over the wait without sleeping.
constexpr uint64_t kLater = 1000000;   // long after any Esc wait

// Feeds the bytes to a new decoder as a single read and collects the events in order. The first
// loop takes what is complete at now, the second asks again kLater on and so releases what the
// decoder held back, such as a lone Esc. A sequence that falls apart therefore shows up as extra
// events, which the callers catch by checking the count.
std::vector<TerminalEvent> Decode(const char* term, const std::string& bytes, uint64_t now = 0) {
  TerminalKeyDecoder decoder;
  EXPECT_TRUE(decoder.Open(term));
  decoder.Push(bytes, now);
  std::vector<TerminalEvent> events;
  TerminalEvent event;
  while (decoder.Next(event, now)) events.push_back(event);
  while (decoder.Next(event, now + kLater)) events.push_back(event);
  return events;
}

// One sequence and the single key event it must give. make and extended name the key only
// together: 0x47 is Home when extended and the keypad's 7 when not.
struct KeyCase {
  const char* term;
  const char* bytes;
  uint8_t make;
  bool extended, shift, ctrl, alt;
};

// In the xterm rows the number after the semicolon is 1 plus the modifiers, with shift 1, alt 2
// and ctrl 4: "1;2P" is shift+F1, "1;3R" alt+F3 and "1;5Q" ctrl+F2. The rxvt rows mark modifiers
// by the last character instead, '$' for shift and '^' for ctrl. The same number can differ by
// terminal, so the term column matters: 25 with '~' is shift+F3 for both rxvt and linux, and with
// '^' it gains ctrl.
constexpr KeyCase kKeys[] = {
    // F1 is the boss key: its SS3 form is not Esc followed by letters.
    {"xterm", "\x1bOP", 0x3B, false, false, false, false},
    {"xterm", "\x1b[1;2P", 0x3B, false, true, false, false},
    {"xterm", "\x1b[1;5Q", 0x3C, false, false, true, false},
    {"xterm", "\x1b[1;3R", 0x3D, false, false, false, true},
    {"xterm", "\x1b[15~", 0x3F, false, false, false, false},
    {"xterm", "\x1b[21~", 0x44, false, false, false, false},
    {"xterm", "\x1b[23~", 0x57, false, false, false, false},
    {"xterm", "\x1b[24;5~", 0x58, false, false, true, false},
    {"xterm", "\x1b[15;2~", 0x3F, false, true, false, false},
    {"xterm", "\x1b[A", 0x48, true, false, false, false},
    {"xterm", "\x1bOB", 0x50, true, false, false, false},
    {"xterm", "\x1b[1;2C", 0x4D, true, true, false, false},
    {"xterm", "\x1b[H", 0x47, true, false, false, false},
    {"xterm", "\x1bOF", 0x4F, true, false, false, false},
    {"xterm", "\x1b[1;5H", 0x47, true, false, true, false},
    {"xterm", "\x1b[1;5F", 0x4F, true, false, true, false},
    {"xterm", "\x1b[5~", 0x49, true, false, false, false},
    {"xterm", "\x1b[6~", 0x51, true, false, false, false},
    {"xterm", "\x1b[2~", 0x52, true, false, false, false},
    {"xterm", "\x1b[3~", 0x53, true, false, false, false},
    {"xterm", "\x1bOp", 0x52, false, false, false, false},
    {"xterm", "\x1bOw", 0x47, false, false, false, false},
    {"xterm", "\x1bOM", 0x1C, false, false, false, false},
    {"xterm", "\x1b[Z", 0x0F, false, true, false, false},
    {"xterm", "\x1bx", 0x2D, false, false, false, true},
    {"xterm", "\x1bX", 0x2D, false, true, false, true},
    {"xterm", "\x01", 0x1E, false, false, true, false},
    {"xterm", "\r", 0x1C, false, false, false, false},
    {"xterm", "\t", 0x0F, false, false, false, false},
    {"xterm", "\x7f", 0x0E, false, false, false, false},
    {"xterm", "\x08", 0x0E, false, false, false, false},
    {"xterm", "A", 0x1E, false, true, false, false},
    {"xterm", "5", 0x06, false, false, false, false},
    {"xterm", "?", 0x35, false, true, false, false},
    // The Hungarian letters sit on the keys the reader's layout gives them.
    {"xterm", "\xc3\xa9", 0x27, false, false, false, false},
    {"xterm", "\xc5\x91", 0x1A, false, false, false, false},
    {"xterm", "\xc5\xb0", 0x2B, false, true, false, false},
    {"rxvt", "\x1b[11~", 0x3B, false, false, false, false},
    {"rxvt", "\x1b[25~", 0x3D, false, true, false, false},
    {"rxvt", "\x1b[23$", 0x57, false, true, false, false},
    {"rxvt", "\x1b[11^", 0x3B, false, false, true, false},
    {"rxvt", "\x1b[25^", 0x3D, false, true, true, false},
    {"rxvt", "\x1b[7~", 0x47, true, false, false, false},
    {"rxvt", "\x1b[8~", 0x4F, true, false, false, false},
    {"rxvt", "\x1b[7^", 0x47, true, false, true, false},
    {"rxvt", "\x1b[7$", 0x47, true, true, false, false},
    {"rxvt", "\x1b[a", 0x48, true, true, false, false},
    {"rxvt", "\x1bx", 0x2D, false, false, false, true},
    {"linux", "\x1b[[A", 0x3B, false, false, false, false},
    {"linux", "\x1b[[E", 0x3F, false, false, false, false},
    {"linux", "\x1b[17~", 0x40, false, false, false, false},
    {"linux", "\x1b[25~", 0x3D, false, true, false, false},
    {"linux", "\x1b[1~", 0x47, true, false, false, false},
    {"linux", "\x1b[4~", 0x4F, true, false, false, false},
    {"linux", "\x1b\x1b[A", 0x48, true, false, false, true},
};

TEST(TerminalKeys, SequencesOfEachTerminalBecomeScanCodesWithModifiers) {
  for (const KeyCase& c : kKeys) {
    // PrintToString escapes the control bytes, so a failure message shows the sequence instead of
    // sending it to the terminal.
    SCOPED_TRACE(std::string(c.term) + " " + testing::PrintToString(std::string(c.bytes)));
    std::vector<TerminalEvent> events = Decode(c.term, c.bytes);
    // Must come before events[0], which does not exist if the decoder gave nothing.
    ASSERT_EQ(events.size(), 1u);
    const TerminalEvent& e = events[0];
    EXPECT_EQ(e.kind, Kind::Key);
    EXPECT_EQ(e.key.make, c.make);
    EXPECT_EQ(e.key.extended, c.extended);
    EXPECT_EQ(e.shift, c.shift);
    EXPECT_EQ(e.ctrl, c.ctrl);
    EXPECT_EQ(e.alt, c.alt);
  }
}

// Uses one decoder throughout, since the point is what it remembers between reads. The Esc pushed
// at 0 is still undecided at 10000, and the "OP" that arrives at 20000 completes it to F1 rather
// than giving Esc, O and P.
TEST(TerminalKeys, AnEscAloneIsTheEscKeyOnlyWhenNothingFollowsSoon) {
  TerminalKeyDecoder decoder;
  ASSERT_TRUE(decoder.Open("xterm"));
  TerminalEvent event;
  decoder.Push("\x1b", 0);
  EXPECT_FALSE(decoder.Next(event, 0));
  EXPECT_FALSE(decoder.Next(event, 10000)) << "a sequence may still come";
  decoder.Push("OP", 20000);   // the rest of F1, in a later read
  ASSERT_TRUE(decoder.Next(event, 20000));
  EXPECT_EQ(event.key.make, 0x3B);

  // The same byte again, but now nothing follows: Next() gives no event at 100000 and the Esc key
  // at 1100000. The waiting Esc must not come out as an Alt modifier either.
  decoder.Push("\x1b", 100000);
  EXPECT_FALSE(decoder.Next(event, 100000));
  ASSERT_TRUE(decoder.Next(event, 100000 + kLater));
  EXPECT_EQ(event.key.make, 0x01);
  EXPECT_FALSE(event.alt);
}

TEST(TerminalKeys, MouseReportsGiveCellsButtonsAndPixelsOnceTheTerminalSaysSo) {
  // Press and release in one read are two reports: a click is not lost.
  std::vector<TerminalEvent> click = Decode("xterm", "\x1b[<0;10;5M\x1b[<0;10;5m");
  // The final 'M' is a press and 'm' a release; the button number is 0 in both, so only that
  // letter tells them apart.
  ASSERT_EQ(click.size(), 2u);
  EXPECT_EQ(click[0].kind, Kind::Pointer);
  EXPECT_EQ(click[0].x, 10);
  EXPECT_EQ(click[0].y, 5);
  EXPECT_EQ(click[0].buttons, 1);
  EXPECT_EQ(click[1].buttons, 0);
  EXPECT_FALSE(click[0].inPixels);

  // The first number of a report adds 32 for motion to the button, where 3 means none: 35 is 32 +
  // 3, a plain move, and 34 is 32 + 2, a drag with the right button. The buttons field is a mask
  // with other values, 1 for left and 2 for right.
  std::vector<TerminalEvent> right = Decode("xterm", "\x1b[<35;3;4M\x1b[<2;3;4M\x1b[<34;7;4M");
  ASSERT_EQ(right.size(), 3u);
  EXPECT_EQ(right[0].buttons, 0) << "a move without buttons";
  EXPECT_EQ(right[1].buttons, 2) << "the right button";
  EXPECT_EQ(right[2].buttons, 2) << "dragged, still held";
  EXPECT_EQ(right[2].x, 7);

  // The first sequence is the terminal's answer that mode 1016, mouse reports in pixels, is set.
  // It yields no event of its own, hence the count of 1, but changes how the report after it is
  // read.
  std::vector<TerminalEvent> pixels = Decode("xterm", "\x1b[?1016;1$y\x1b[<35;300;200M");
  ASSERT_EQ(pixels.size(), 1u);
  EXPECT_TRUE(pixels[0].inPixels);
  EXPECT_EQ(pixels[0].x, 300);
}

TEST(TerminalKeys, AnswersToTheQueriesAreNotKeys) {
  // The 4 in this list of attributes is what stands for sixel graphics; the next check sends the
  // same answer without it.
  std::vector<TerminalEvent> sixels = Decode("xterm", "\x1b[?62;4;22c");
  ASSERT_EQ(sixels.size(), 1u);
  EXPECT_EQ(sixels[0].kind, Kind::SixelsOffered);
  EXPECT_TRUE(Decode("xterm", "\x1b[?62;22c").empty()) << "no sixels: nothing to say";

  // The answer carries the height before the width, while the event has the width in x: 20;10
  // becomes x 10 and y 20.
  std::vector<TerminalEvent> cell = Decode("xterm", "\x1b[6;20;10t");
  ASSERT_EQ(cell.size(), 1u);
  EXPECT_EQ(cell[0].kind, Kind::CellPixels);
  EXPECT_EQ(cell[0].x, 10);
  EXPECT_EQ(cell[0].y, 20);
}

}  // namespace
