// The ways out of the running demo issue as a reader sees them: Escape
// fades the picture out, then the banner, the closing animation and the
// prompt follow on the text screen; F1 leaves at once.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "tests/main_loop_fixture.h"

namespace {

using main_loop_testing::DemoReader;
using main_loop_testing::Shot;

const std::string kBanner = " TAVIRON #4  október  (kernel v2.11)";
const std::string kClosingLine = "Viszontlátásra!";   // from the closing animation
const std::string kLastLogLine = "Loading Hyper Text Database... OK";

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The last line of the output, without its line end.
std::string LastLine(const std::string& out) {
  std::string text = out.substr(0, out.find_last_not_of('\n') + 1);
  return text.substr(text.rfind('\n') + 1);
}

class ShutdownScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  }
};

TEST_F(ShutdownScenario, EscapeFadesOutThenShowsBannerAnimationAndPrompt) {
  DemoReader reader;
  auto run = reader.Run("wait 40\nshot before\nkey Esc\nwait 6\nshot fading\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot before = reader.ShotNamed("before"), fading = reader.ShotNamed("fading");
  ASSERT_FALSE(fading.Empty());
  EXPECT_LT(fading.Brightness(), before.Brightness() * 9 / 10) << "darker";
  EXPECT_GT(fading.Brightness(), before.Brightness() / 10) << "not black yet";

  const std::string& out = run.out;
  EXPECT_EQ(Count(out, kBanner), 2u) << "at the start and at the end\n" << out;
  const size_t closingBanner = out.rfind(kBanner);
  EXPECT_GT(closingBanner, out.find(kLastLogLine));
  EXPECT_GT(out.find(kClosingLine), closingBanner);
  EXPECT_EQ(LastLine(out), platform::Cp437ToUtf8(reader.Directory().substr(
                               0, reader.Directory().size() - 1)) + ">");
}

// The closing takes some 140 ticks for a reader who waits; a key, a click
// or a close request once it has begun ends the fade or the animation at
// once, and the banner and the prompt still follow.
TEST_F(ShutdownScenario, AKeyAClickOrACloseDuringTheClosingEndsItAtOnce) {
  const std::string kLastClosingLine = "Viszontlátásra!";
  const struct {
    const char* what;
    std::string script;
    bool whole;
  } cases[] = {
      {"nothing", "key Esc\n", true},
      {"a close in the fade", "key Esc\nwait 5\nclose\n", false},
      {"a second close", "close\nwait 5\nclose\n", false},
      {"a key in the animation", "key Esc\nwait 30\nkey Space\n", false},
      {"a click in the animation", "key Esc\nwait 30\nclick left 10 10 0\n", false},
  };
  for (const auto& c : cases) {
    DemoReader reader;
    // Enough for the start and a hurried closing, too little for a whole one.
    auto run = reader.Run("wait 40\n" + c.script, {"/nologo", "--max-ticks", "110"});
    EXPECT_EQ(run.exitCode, c.whole ? 3 : 0) << c.what << run.err;
    if (c.whole) continue;
    EXPECT_EQ(Count(run.out, kBanner), 2u) << c.what;
    EXPECT_EQ(Count(run.out, kLastClosingLine), 0u) << c.what;
    EXPECT_EQ(LastLine(run.out), platform::Cp437ToUtf8(reader.Directory().substr(
                                     0, reader.Directory().size() - 1)) + ">")
        << c.what;
  }
}

TEST_F(ShutdownScenario, TheBossKeyLeavesAtOnceWithoutBannerOrAnimation) {
  for (const std::string& bossDir : {std::string("/tmp"), std::string("/nincs/ilyen")}) {
    Settings settings = main_loop_testing::QuietSettings();
    settings.Boss_Key_Dir = bossDir;
    DemoReader reader(settings);
    auto run = reader.Run("wait 40\nkey F1\nwait 1\n");
    EXPECT_EQ(run.exitCode, 0) << bossDir << run.err;
    EXPECT_EQ(Count(run.out, kBanner), 1u) << bossDir;
    EXPECT_EQ(Count(run.out, kClosingLine), 0u) << bossDir;
    EXPECT_EQ(Count(run.out, ">"), 0u) << "no prompt line; " << bossDir;
  }
}

}  // namespace
