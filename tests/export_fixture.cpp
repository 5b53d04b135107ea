/*
 * Lets code that stops at message boxes run unattended: a function hooked to the timer tick copies
 * each box it sees from the frame buffer and answers it with a key. SetUp makes a temporary
 * working directory, Start loads an issue and hooks the function, and the checks later compare the
 * copied pixels with boxes drawn afresh. The copies and tick counters are file-level variables
 * that outlive a single test, so Start clears them.
 */
#include "tests/export_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "article/text_window.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "input/keyboard_handler.h"
#include "input/timer_ticks.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/host/host_input.h"
#include "platform/video.h"
#include "tests/issue_fixture.h"
#include "tests/test_platform.h"
#include "ui/message_box.h"

namespace export_testing {
namespace {

namespace fs = std::filesystem;

int ticks = 0;
int pressAt = 0;
int quietUntil = 0;
bool answering = false;
std::vector<Bytes> boxes;  // lines 234-265 of every box shown

bool BoxVisible() {
  const uint8_t* line = platform::FrameBuffer() + (DisplayStartLine() + 234) * 640;
  for (int x = 0; x < 640; ++x)
    if (line[x] == 131) return true;
  return false;
}

// Takes a picture of each box once it is there and answers it with a key
// (a key also comes after a while without a box, so nothing can hang). A
// box stays until answered, so a few ticks without looking after the
// answer cannot miss the next one.
void AnswerBoxes() {
  ++ticks;
  // A box seen at tick 10 is copied and pressAt becomes 11: the key goes down at 11 and up at 13,
  // and quietUntil becomes 16, so the next look is at tick 17.
  if (!answering && ticks > quietUntil && BoxVisible()) {
    const uint8_t* top = platform::FrameBuffer() + (DisplayStartLine() + 234) * 640;
    boxes.emplace_back(top, top + 32 * 640);
    answering = true;
    pressAt = ticks + 1;
  }
  // After 300 ticks without a press one is made at once; if no box shows up after Start, that is
  // at tick 300.
  if (ticks >= pressAt + 300) pressAt = ticks;
  if (ticks == pressAt) platform::host::HostKey(0x1C, false, true);
  if (ticks == pressAt + 2) {
    platform::host::HostKey(0x1C, false, false);
    answering = false;
    quietUntil = ticks + 3;
  }
}

}  // namespace

std::string AsString(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A closing CR LF adds no empty line, while a last line without one is kept: "a\r\n\r\nb" gives a,
// an empty line and b.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

void SaveTest::SetUp() {
  ArticleTest::SetUp();
  ASSERT_EQ(platform::CurrentDirectory(startDirectory_), 0);
  root = testing_support::MakeTempDir();
  fs::create_directories(root + "work/sub");
  ASSERT_EQ(platform::ChangeDirectory(root + "work"), 0);
}

void SaveTest::Start(const IssueContents& contents) {
  Reload(contents);
  InitGraphics(1);
  InstallKeyboardHandler();
  ResetTickCount();
  InstallTickHandler();
  ticks = pressAt = quietUntil = 0;
  answering = false;
  boxes.clear();
  SetTickWork(AnswerBoxes);
  started_ = true;
}

void SaveTest::Reload(const IssueContents& contents) {
  ASSERT_EQ(Load(testing_support::BareIssueBytes(contents)), std::nullopt);
  LoadText(1, true, true);
}

void SaveTest::TearDown() {
  // The current directory lies under root, so the process moves out before the tree is removed.
  platform::ChangeDirectory(startDirectory_);
  fs::remove_all(root);
  if (started_) {
    SetTickWork(nullptr);
    RemoveTickHandler();
    RemoveKeyboardHandler();
    if (platform::InGraphicsMode()) HideCursor();
  }
  ArticleTest::TearDown();
}

std::set<std::string> SaveTest::Tree() const {
  std::set<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    paths.insert(fs::relative(entry.path(), root).string());
  return paths;
}

// Each expected box is drawn again, and the tick work copies and answers it just as it did the
// first, so Start must have run. That refills boxes, which is why the earlier pictures are moved
// to shown first.
void SaveTest::ExpectBoxes(const std::vector<ShownBox>& expected, const std::string& what) {
  ASSERT_EQ(boxes.size(), expected.size()) << what;
  const std::vector<Bytes> shown = boxes;
  for (size_t i = 0; i < expected.size(); ++i) {
    boxes.clear();
    MessageBox(expected[i].text, expected[i].colour);
    ASSERT_EQ(boxes.size(), 1u) << what;
    EXPECT_TRUE(boxes[0] == shown[i]) << what << ": box " << i + 1 << " is not the box of \""
                                      << platform::Cp437ToUtf8(expected[i].text) << "\"";
  }
  boxes.clear();
}

size_t SaveTest::TakeBoxCount() {
  const size_t count = boxes.size();
  boxes.clear();
  return count;
}

}  // namespace export_testing
