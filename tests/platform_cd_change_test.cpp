// Discs taken out and put in by the input script: out, the drive answers
// not ready; a disc put in answers not ready to the first disc-information
// request, then shows its own table of contents. Standard error says once
// which disc went in, or why it cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cd.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "tests/cd_fixture.h"
#include "tests/own_platform.h"
#include "tests/test_platform.h"

namespace {

using cd_testing::DiscPath;
using platform::kCdDone;
using platform::kCdDoneBusy;
using platform::kCdNotReady;

// The answers to disc-information requests, one each retrace for a second
// of virtual time, written as "status/highTrack" with a count of how many
// times in a row, as "768/3 x4 33282/0 x1 ...".
std::string AnswersOverASecond(const std::string& dir) {
  std::string answers, last;
  int repeats = 0;
  auto flush = [&] {
    if (repeats > 0) answers += last + " x" + std::to_string(repeats) + " ";
  };
  while (platform::NowMicros() < 1000000) {
    platform::CdDiscInfo disc;
    const uint16_t status = platform::CdReadDiscInfo(disc);
    const std::string answer = std::to_string(status) + "/" + std::to_string(disc.highTrack);
    if (answer != last) {
      flush();
      last = answer;
      repeats = 0;
    }
    ++repeats;
    platform::WaitVerticalRetrace();
  }
  flush();
  testing_support::WriteFile(dir + "answers.txt", answers);
  return answers;
}

// The answers with the counts of the steady ones left out: "768/3 x* ...".
std::string Steady(const std::string& answers) {
  std::string out;
  size_t at = 0;
  while (at < answers.size()) {
    const size_t space = answers.find(' ', at), next = answers.find(' ', space + 1);
    const std::string answer = answers.substr(at, space - at);
    const std::string count = answers.substr(space + 1, next - space - 1);
    out += answer + (count == "x1" ? " x1 " : " x* ");
    at = next + 1;
  }
  return out;
}

std::string Answer(uint16_t status, int tracks) {
  return std::to_string(status) + "/" + std::to_string(tracks);
}

TEST(CdChange, TheScriptTakesDiscsOutAndPutsThemInAndEachRequestSeesIt) {
  const std::string nr = Answer(kCdNotReady, 0);
  struct Case {
    const char* name;
    std::string drive;  // --cd
    bool playing;       // a play runs from the start
    std::string script;
    std::string answers;  // Steady()
    std::vector<std::string> reported;  // on standard error, once each
  };
  const std::string disc3 = DiscPath("disc3"), disc10 = DiscPath("disc10");
  const std::vector<Case> kCases = {
      {"a disc put in over another", disc3, false, "wait 5\ninsert " + disc10,
       Answer(kCdDone, 3) + " x* " + nr + " x1 " + Answer(kCdDone, 10) + " x* ",
       {"disc3.cue, tracks 1-3", "disc10.cue, tracks 1-10"}},
      {"taken out, then another put in", disc3, false, "wait 5\neject\nwait 5\ninsert " + disc10,
       Answer(kCdDone, 3) + " x* " + nr + " x* " + Answer(kCdDone, 10) + " x* ",
       {"disc3.cue, tracks 1-3", "disc10.cue, tracks 1-10"}},
      {"taken out while it plays", disc3, true, "wait 5\neject",
       Answer(kCdDoneBusy, 3) + " x* " + nr + " x* ", {"disc3.cue, tracks 1-3"}},
      {"a damaged disc put in", disc3, false, "wait 5\ninsert " + DiscPath("short-bin"),
       Answer(kCdDone, 3) + " x* " + nr + " x* ",
       {"short-bin.cue: the disc ends before its last track starts"}},
      {"put into a run without a drive", "none", false, "wait 5\ninsert " + disc3,
       nr + " x* " + Answer(kCdDone, 3) + " x* ", {"disc3.cue, tracks 1-3"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string dir = testing_support::MakeTempDir();
    testing_support::WriteFile(dir + "script.txt", c.script + "\n");
    platform::Options options = testing_support::OwnHeadlessOptions(dir);
    options.cdPath = c.drive;
    options.scriptFile = dir + "script.txt";
    const int code = testing_support::RunOnOwnPlatform(options, [&] {
      if (c.playing && platform::CdPlayAudio(0x000200, 300) != kCdDoneBusy) return 1;
      AnswersOverASecond(dir);
      return 0;
    });
    ASSERT_EQ(code, 0);
    EXPECT_EQ(Steady(testing_support::ReadFile(dir + "answers.txt")), c.answers)
        << testing_support::ReadFile(dir + "answers.txt");
    const std::string err = testing_support::ReadFile(dir + "stderr.txt");
    for (const std::string& line : c.reported) {
      const size_t first = err.find(line);
      EXPECT_NE(first, std::string::npos) << err;
      EXPECT_EQ(err.find(line, first + 1), std::string::npos) << "said once: " << err;
    }
  }
}

TEST(CdChange, AScriptInsertWantsThePathOfADisc) {
  const std::string dir = testing_support::MakeTempDir();
  testing_support::WriteFile(dir + "script.txt", "insert   \n");
  platform::Options options = testing_support::OwnHeadlessOptions(dir);
  options.scriptFile = dir + "script.txt";
  EXPECT_EQ(testing_support::RunOnOwnPlatform(options, [] { return 0; }), 100);
  EXPECT_NE(testing_support::ReadFile(dir + "stderr.txt").find("insert wants the path of a disc"),
            std::string::npos);
}

}  // namespace
