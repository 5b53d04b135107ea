// The start-up as a reader meets it: the switches of the command line, the
// opening animations after the setup, the logo pictures and their wait, and
// the special modes that cannot start: "/V" without a file name or with a
// file that is not there, "/LOAD" without a saved state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/command_line.h"
#include "tests/main_loop_fixture.h"
#include "tests/test_platform.h"

namespace {

using main_loop_testing::DemoReader;
using main_loop_testing::SameRegion;
using main_loop_testing::Shot;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The first argument fixes the mode, and the later ones count only in external mode: "/load"
// followed by "/nologo" does not set noLogo, nor does "/nologo" followed by "/Vx" set external.
TEST(StartupCommandLine, OnlyTheFirstArgumentChoosesTheMode) {
  // Ten characters over the limit: the file name is cut to 50, just as the label of 25 letters
  // further down is cut to 20. The letters of the switches match in either case except for
  // "/nologo", which must be in lower case. "/LARGE" counts only straight after the file name;
  // behind a label it sets nothing, and the label is then empty too.
  const std::string longName(60, 'n');
  struct Case {
    std::vector<std::string> args;
    bool external, large, load, noLogo;
    std::string fileName, label;
  } cases[] = {
      {{}, false, false, false, false, "", ""},
      {{"/nologo"}, false, false, false, true, "", ""},
      {{"/NOLOGO"}, false, false, false, false, "", ""},
      {{"/load"}, false, false, true, false, "", ""},
      {{"/LOAD", "/nologo"}, false, false, true, false, "", ""},
      {{"/VREADME.TXT"}, true, false, false, false, "README.TXT", ""},
      {{"/vreadme.txt"}, true, false, false, false, "readme.txt", ""},
      {{"/V"}, true, false, false, false, "", ""},
      {{"/Vnotes.txt", "/large"}, true, true, false, false, "notes.txt", ""},
      {{"/Vnotes.txt", "intro"}, true, false, false, false, "notes.txt", "intro"},
      {{"/Vnotes.txt", "/LARGE", "intro"}, true, true, false, false, "notes.txt", "intro"},
      {{"/Vnotes.txt", "intro", "/LARGE"}, true, false, false, false, "notes.txt", ""},
      {{"/Vnotes.txt", "/LARGE", "intro", "more"}, true, true, false, false, "notes.txt", "intro"},
      {{"/V" + longName}, true, false, false, false, longName.substr(0, 50), ""},
      {{"/Vx", std::string(25, 'c')}, true, false, false, false, "x", std::string(20, 'c')},
      {{"/nologo", "/Vx"}, false, false, false, true, "", ""},
  };
  for (const Case& c : cases) {
    std::string name;
    // The arguments joined together tell in a failure message which row of the table went wrong.
    for (const std::string& a : c.args) name += a + " ";
    Switches line = ParseSwitches(c.args);
    EXPECT_EQ(line.external, c.external) << name;
    EXPECT_EQ(line.large, c.large) << name;
    EXPECT_EQ(line.load, c.load) << name;
    EXPECT_EQ(line.noLogo, c.noLogo) << name;
    EXPECT_EQ(line.fileName, c.fileName) << name;
    EXPECT_EQ(line.label, c.label) << name;
  }
}

// These tests need the built demo issue and are skipped without it; the command line test above
// needs no issue and runs regardless.
class StartupSequence : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  }
};

TEST_F(StartupSequence, TheOpeningAnimationsPlayOnlyAfterTheSetupAndAKeySkipsTheSecond) {
  const std::string kFirst = "Kedves Olvasó!";          // from animation 58
  const std::string kSecond = "a szerkesztők";           // from animation 59
  const std::string kCut = "Animáció megszakítva.";
  // Right moves the choice to no sound card and Enter confirms it, after which the opening
  // animations begin.
  const std::string kChooseNoCard = "wait 3\nkey Right\nwait 1\nkey Enter\n";
  // The last three flags say which texts the output must hold: that of the first animation, that
  // of the second, and the notice that one was broken off. In the second row Space comes 130 ticks
  // after the setup, when the first text is already out and the second is not.
  struct Case {
    bool setup;
    std::string script;
    bool first, second, cut;
  } cases[] = {
      {true, kChooseNoCard, true, true, false},
      {true, kChooseNoCard + "wait 130\nkey Space\n", true, false, true},
      {false, "wait 3\n", false, false, false},
  };
  for (const Case& c : cases) {
    DemoReader reader;
    // Removing the settings file makes the reader run its setup again; the row without setup keeps
    // the file and must show neither animation.
    if (c.setup) std::remove((reader.Directory() + "taviron4.ini").c_str());
    auto run = reader.Run(c.script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Contains(run.out, kFirst), c.first) << c.script << run.out;
    EXPECT_EQ(Contains(run.out, kSecond), c.second) << c.script;
    EXPECT_EQ(Contains(run.out, kCut), c.cut) << c.script;
    EXPECT_TRUE(Contains(run.out, "Initializing CD Player... Failed\n")) << "no CD driver";
  }
}

TEST_F(StartupSequence, TheLogoWaitEndsOnAKeyAndOnlyTheExactSwitchSkipsIt) {
  DemoReader reader;
  // The empty list passes no "/nologo", so the logos are shown. The two dumps lie 13 ticks apart,
  // and the whole screen of 640 by 480 pixels must not change between them.
  ASSERT_EQ(reader.Run("wait 20\nshot first\nwait 13\nshot still\n", {}).exitCode, 0);
  Shot first = reader.ShotNamed("first"), still = reader.ShotNamed("still");
  EXPECT_TRUE(SameRegion(first, still, {0, 0, 639, 479})) << "the first logo waits";

  // Space comes at the same tick as the first dump above, so a picture that differs 12 ticks later
  // is due to the key.
  ASSERT_EQ(reader.Run("wait 20\nkey Space\nwait 12\nshot second\n", {}).exitCode, 0);
  Shot second = reader.ShotNamed("second");
  EXPECT_FALSE(SameRegion(second, first, {0, 0, 639, 479})) << "the key ended the first wait";
  // A black screen would differ from the first logo as well, so the picture must also have more
  // than a tenth of its brightness.
  EXPECT_GT(second.Brightness(), first.Brightness() / 10) << "the second logo, not black";

  // In capitals the switch is not recognised, so at the same tick the first logo must stand there
  // exactly as without it.
  ASSERT_EQ(reader.Run("wait 20\nshot upper\n", {"/NOLOGO"}).exitCode, 0);
  EXPECT_TRUE(SameRegion(reader.ShotNamed("upper"), first, {0, 0, 639, 479}));
  // In lower case it skips the logos, so the same tick already shows another picture.
  ASSERT_EQ(reader.Run("wait 20\nshot lower\n", {"/nologo"}).exitCode, 0);
  EXPECT_FALSE(SameRegion(reader.ShotNamed("lower"), first, {0, 0, 639, 479}));
}

TEST_F(StartupSequence, ModesThatCannotStartSayWhyAndEnd) {
  DemoReader reader;
  // The start ends by itself with a message and code 0, so the script can be empty.
  auto noName = reader.Run("", {"/V"});
  EXPECT_EQ(noName.exitCode, 0);
  EXPECT_TRUE(Contains(noName.out, "A külső cikk megtekintéséhez file név is kell!"))
      << noName.out;

  auto load = reader.Run("", {"/LOAD"});
  EXPECT_EQ(load.exitCode, 0);
  EXPECT_TRUE(Contains(load.out, "Nem sikerült betölteni a taviron4.sav file-t!")) << load.out;
  EXPECT_FALSE(Contains(load.out, "Viszontlátásra!")) << "a quit before graphics only releases";

  // The message box of a file that is not there, then the quit of external
  // mode: banner and closing animation.
  auto external = reader.Run("wait 30\nshot external\nkey Space\nwait 3\n", {"/Vnotes.txt"});
  // Space closes the message box, and the closing animation in the output shows that this exit
  // went through the full quit, unlike the failed "/LOAD" above.
  EXPECT_EQ(external.exitCode, 0) << external.err;
  EXPECT_FALSE(reader.ShotNamed("external").Empty());
  EXPECT_TRUE(Contains(external.out, "Viszontlátásra!")) << external.out;
}

}  // namespace
