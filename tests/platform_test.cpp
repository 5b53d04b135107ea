// The platform layer as the program sees it: scan codes from host keys, the
// text console, the picture the monitor shows and the input script.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>

#include "graphics/drawing_state.h"
#include "graphics/screen.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/timer_ticks.h"
#include "platform/console.h"
#include "platform/host/host_input.h"
#include "platform/host/png_writer.h"
#include "platform/host/screen_image.h"
#include "platform/host/script.h"
#include "tests/test_platform.h"

namespace {

using platform::host::HostKey;

// Reads the RGB pixel (x, y) of a PNG file.
uint32_t PngPixel(const std::string& path, int x, int y, int* width = nullptr) {
  png_image image{};
  // libpng's simplified interface needs the version set, and the rest of the structure zero,
  // before the read begins.
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  // Whatever format the file has, libpng converts it to three bytes per pixel. The row stride of 0
  // below means rows without padding, which the offset into pixels relies on.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  if (width) *width = static_cast<int>(image.width);
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * image.width + x) * 3];
  return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    InstallKeyboardHandler();
    // Each call takes one waiting byte, so this loop runs until 0xFA has come out, and a test's
    // own keys are read from there on.
    while (LastScanCode() != 0xFA) {
    }
  }
  void TearDown() override {
    RemoveKeyboardHandler();
    // Only one test sets tick work and a tick handler, but both are taken away after each test, so
    // an ASSERT that ends it early leaves nothing running.
    SetTickWork(nullptr);
    RemoveTickHandler();
  }
};

TEST_F(KeyboardTest, HostKeysArriveAsSetOneBytesOnePerPoll) {
  struct Case {
    uint8_t make;
    bool extended;
    // A release byte is the make code with bit 7 set, such as 0x1E and 0x9E. An extended key has
    // 0xE0 in front of both.
    std::vector<uint8_t> pressBytes, releaseBytes;
  } cases[] = {
      {0x1E, false, {0x1E}, {0x9E}},              // A
      {0x48, true, {0xE0, 0x48}, {0xE0, 0xC8}},   // Up of the cursor block: keypad 8's code
      {0x58, false, {0x58}, {0xD8}},              // F12
  };
  for (const Case& c : cases) {
    // Press and release are both in before the first poll, so the bytes have to wait in order: Up
    // needs four polls, for E0, 48, E0 and C8.
    HostKey(c.make, c.extended, true);
    HostKey(c.make, c.extended, false);
    std::vector<uint8_t> seen;
    for (size_t i = 0; i < c.pressBytes.size() + c.releaseBytes.size(); ++i)
      seen.push_back(LastScanCode());
    std::vector<uint8_t> expected = c.pressBytes;
    expected.insert(expected.end(), c.releaseBytes.begin(), c.releaseBytes.end());
    EXPECT_EQ(seen, expected) << "make " << int(c.make);
    // This is one poll more than there are bytes; with nothing waiting, the last byte is answered
    // again.
    EXPECT_EQ(LastScanCode(), expected.back()) << "the last byte stays";
  }
}

// The key held when the wait starts must be released first; only the next
// complete press and release ends it.
TEST_F(KeyboardTest, WaitKeyOrClickWaitsOutAKeyHeldFromBefore) {
  HostKey(0x1C, false, true);
  // This poll takes the press, so the key already counts as held when the wait begins.
  ASSERT_EQ(LastScanCode(), 0x1C);
  ResetTickCount();
  InstallTickHandler();
  // WaitKeyOrClick blocks the test, so the tick work plays the user: the held key goes up at tick
  // 3, another goes down at 6 and up at 9. The counter is static because the lambda captures
  // nothing.
  SetTickWork([] {
    static int ticks = 0;
    ++ticks;
    if (ticks == 3) HostKey(0x1C, false, false);
    if (ticks == 6) HostKey(0x39, false, true);
    if (ticks == 9) HostKey(0x39, false, false);
  });
  uint32_t start = TickCount();
  WaitKeyOrClick();
  // A wait ended by the old key's release would return at tick 3, and one ended by the new press
  // at tick 6. The last byte, 0xB9, is the release of 0x39.
  EXPECT_GE(TickCount() - start, 9u);
  EXPECT_EQ(LastScanCode(), 0xB9);
}

TEST(ConsoleTest, TeletypeWrapsScrollsAndKeepsAttributes) {
  testing_support::StartHeadless();
  platform::ConsoleTextAttribute(0x1E);
  platform::ConsoleWindow(10, 5, 19, 6);   // 10 columns, 2 rows
  platform::ConsoleClear();
  // The digits fill row 5 and a to j fill row 6. K then scrolls the window, which moves a to j up
  // to row 5 and leaves KLM in row 6. The cursor column 4 counts from the window's left edge,
  // while ConsoleGetCell takes screen positions.
  platform::ConsoleWrite("0123456789abcdefghijKLM");
  EXPECT_EQ(platform::ConsoleGetCell(10, 5).character, 'a') << "first row scrolled away";
  EXPECT_EQ(platform::ConsoleGetCell(10, 6).character, 'K');
  EXPECT_EQ(platform::ConsoleGetCell(10, 6).attribute, 0x1E);
  EXPECT_EQ(platform::ConsoleWhereX(), 4);
  EXPECT_EQ(platform::ConsoleGetCell(9, 5).character, ' ') << "nothing outside the window";
  // The window is console state that outlives the test, so the full screen is set again.
  platform::ConsoleWindow(1, 1, 80, 25);
}

TEST(ConsoleTest, HungarianLettersBecomeUtf8AndBack) {
  const std::string bytes = "\xA0\x82\xA1\xA2\x94\x93\xA3\x81\x96\x8F\x90\x8D\x95\x99\xA7\x97\x9A\x98\xC4\xB1";
  const std::string text = "áéíóöőúüűÁÉÍÓÖŐÚÜŰ─▒";
  // One byte here stands for two bytes of UTF-8 in the letters and three in the last two
  // characters, so both conversions change the length.
  EXPECT_EQ(platform::Cp437ToUtf8(bytes), text);
  EXPECT_EQ(platform::Utf8ToCp437(text), bytes);
}

TEST(ScreenTest, PngOfTheVisibleWindowGoesThroughTheSixBitPalette) {
  testing_support::StartHeadless();
  ASSERT_TRUE(InitGraphics(1));
  // Palette parts run from 0 to 63 and are spread over 0 to 255: 32 * 255 / 63 is 129.5, cut to
  // 0x81, while 21 gives 0x55 and 63 gives 0xFF.
  SetPaletteEntry(1, 63, 0, 32);
  SetPaletteEntry(2, 0, 21, 63);
  WriteFrameByte(10 * 640 + 20, 1);
  WriteFrameByte(480 * 640 + 5, 2);
  WriteFrameByte(platform::kFrameBufferBytes + 7, 2);   // beyond the memory: dropped
  std::string dir = testing_support::MakeTempDir();

  platform::host::ScreenImage image;
  platform::host::RenderScreen(image, false);
  ASSERT_TRUE(platform::host::WritePng(dir + "a.png", image));
  int width = 0;
  EXPECT_EQ(PngPixel(dir + "a.png", 20, 10, &width), 0xFF0081u);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(PngPixel(dir + "a.png", 0, 0), 0x000000u);

  SetDisplayStart(140);   // frame-buffer line 480 is screen row 340
  platform::host::RenderScreen(image, false);
  ASSERT_TRUE(platform::host::WritePng(dir + "b.png", image));
  EXPECT_EQ(PngPixel(dir + "b.png", 5, 340), 0x0055FFu);
  RestoreTextMode();
}

TEST(ScreenTest, InitGraphicsClearsTheWholeFrameBuffer) {
  testing_support::StartHeadless();
  ASSERT_TRUE(InitGraphics(2));
  WriteFrameByte(991 * 640 + 639, 9);
  ASSERT_TRUE(InitGraphics(2));
  EXPECT_EQ(ReadFrameByte(991 * 640 + 639), 0);
  EXPECT_EQ(Drawing().MainFontSetting, 2);
  EXPECT_TRUE(BigVideoMemory());
  RestoreTextMode();
}

TEST(ScriptTest, CommandsExpandAndBadLinesAreNamed) {
  using platform::host::ParseScript;
  using platform::host::ScriptStep;
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ParseScript("# start\nwait 9\nkey Enter  # confirm\nclick left 300 200\nshot a\n",
                          steps, error))
      << error;
  // The comment line gives no step, wait one, key three, click six and shot one. The key's steps
  // therefore start at index 1 and the click's at index 4.
  ASSERT_EQ(steps.size(), 1u + 3u + 6u + 1u);
  EXPECT_EQ(steps[0].ticks, 9u);
  EXPECT_EQ(steps[1].make, 0x1C);
  EXPECT_EQ(steps[4].kind, ScriptStep::MoveTo);
  EXPECT_EQ(steps[4].x, 300);

  // A click's hold: the ticks between press and release, none for a tap.
  const struct {
    const char* line;
    std::vector<ScriptStep::Kind> kinds;
    uint32_t hold;
  } clicks[] = {
      {"click left 5 6 0\n",
       {ScriptStep::MoveTo, ScriptStep::Wait, ScriptStep::ButtonDown, ScriptStep::ButtonUp,
        ScriptStep::Wait},
       0},
      {"click right 5 6 3\n",
       {ScriptStep::MoveTo, ScriptStep::Wait, ScriptStep::ButtonDown, ScriptStep::Wait,
        ScriptStep::ButtonUp, ScriptStep::Wait},
       3},
      {"close\n", {ScriptStep::Close}, 0},
      {"audio heard\n", {ScriptStep::Audio}, 0},
  };
  for (const auto& c : clicks) {
    steps.clear();
    ASSERT_TRUE(ParseScript(c.line, steps, error)) << c.line << error;
    std::vector<ScriptStep::Kind> kinds;
    for (const ScriptStep& step : steps) kinds.push_back(step.kind);
    EXPECT_EQ(kinds, c.kinds) << c.line;
    // Only a click with a hold has its Wait at index 3. With a hold of 0 that Wait is left out
    // altogether and ButtonUp stands there; close and audio have just one step.
    if (c.hold > 0) {
      EXPECT_EQ(steps[3].ticks, c.hold) << c.line;
    }
  }

  // Refused are an unknown key, button or command, a missing argument, a negative hold, and a shot
  // or audio name with a slash in it.
  const char* bad[] = {"key Nope\n",        "wait\n",     "click middle 1 2\n",
                       "click left 1 2 -1\n", "shot ../x\n", "jump 3\n",
                       "audio\n",            "audio a/b\n"};
  for (const char* line : bad) {
    steps.clear();
    EXPECT_FALSE(ParseScript(std::string("wait 1\n") + line, steps, error)) << line;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

}  // namespace
