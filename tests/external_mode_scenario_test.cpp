// The reader as the viewer of one text file ("/V"), run as a user runs it:
// an article unpacked from the demo shows the pages it has in the issue,
// its links, labels and start label work, the buttons and keys of the
// issue do nothing, Space ends the program, and what cannot be shown is
// refused with its message and no hang (the loader's own refusals are
// external_text_scenario_test.cpp's).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tavpack_fixture.h"
#include "tests/test_platform.h"
#include "tests/viewer_fixture.h"
#include "ui/bottom_bar.h"

namespace {

using namespace viewer_testing;
using main_loop_testing::ButtonRegion;
using main_loop_testing::SameOverBlack;

const std::string kGoodbye = "Viszontlátásra!";
const std::vector<std::string> kNoHang = {"--max-ticks", "3000"};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::vector<std::string> Args(std::vector<std::string> programArgs) {
  programArgs.insert(programArgs.begin(), kNoHang.begin(), kNoHang.end());
  return programArgs;
}

// A reading state (.sav) or an article saved as NAME.nnn.
bool IsSaved(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".sav" || (extension.size() == 4 &&
                                 extension.find_first_not_of("0123456789", 1) == std::string::npos);
}

// The centre of bottom-bar button b.
std::string ClickButton(const char* mouseButton, int b) {
  const ButtonRect& r = ButtonRects[b];
  return Click(mouseButton, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
}

class ExternalMode : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FixturesAvailable()) GTEST_SKIP() << "the demo issue and its sources are not built";
  }

  // The reader's guide as `tavpack unpack` writes it, relative to the
  // reader's directory.
  std::string UnpackedGuide() {
    const std::string folder = reader.Directory() + "src";
    EXPECT_EQ(tavpack_testing::Unpack(reader.Directory() + "taviron4", folder).exitCode, 0);
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/articles")) {
      std::ifstream in(entry.path());
      std::string first;
      std::getline(in, first);
      if (first == "#kalauz") return "src/articles/" + entry.path().filename().string();
    }
    ADD_FAILURE() << "no unpacked article starts with #kalauz";
    return "";
  }

  DemoReader reader;
};

TEST_F(ExternalMode, AnUnpackedArticleShowsThePagesItHasInTheIssue) {
  const std::string guide = UnpackedGuide();
  const std::string pages = "shot first\nkey Tab\nwait 1\nkey Enter\nwait 30\n" + Park() +
                            "shot section\nkey Right\nwait 30\nshot second\n";
  ASSERT_EQ(reader.Run(OpenArticle(2) + Park() + pages, Args({"/nologo"})).exitCode, 0);
  const Shot issueFirst = reader.ShotNamed("first"), issueSection = reader.ShotNamed("section"),
             issueSecond = reader.ShotNamed("second");

  auto viewed =
      reader.Run("wait 30\n" + Park() + pages + "key Space\nwait 40\n", Args({"/V" + guide}));
  EXPECT_EQ(viewed.exitCode, 0) << viewed.err;
  EXPECT_TRUE(Contains(viewed.out, kGoodbye)) << "Space ends the program: " << viewed.out;
  // Below the title line, which names the file.
  EXPECT_TRUE(SameOverBlack(reader.ShotNamed("first"), issueFirst, TextBand())) << "opening view";
  EXPECT_TRUE(SameOverBlack(reader.ShotNamed("section"), issueSection, TextBand()))
      << "the first link, to a label of the file";
  EXPECT_TRUE(SameOverBlack(reader.ShotNamed("second"), issueSecond, TextBand()))
      << "the section's second page";
  for (int b : {2, 5, 8, 10})
    EXPECT_FALSE(SameRegion(reader.ShotNamed("first"), issueFirst, ButtonRegion(b)))
        << "button " << b << " disabled";
  for (int b : {1, 3, 4, 9})
    EXPECT_TRUE(SameRegion(reader.ShotNamed("first"), issueFirst, ButtonRegion(b)))
        << "button " << b << " as in an article";
}

TEST_F(ExternalMode, TheStartLabelOpensItsSectionAndBackReturnsToTheOpeningView) {
  const std::string guide = UnpackedGuide();
  ASSERT_EQ(reader
                .Run("wait 30\n" + Park() + "shot opening\nkey Tab\nwait 1\nkey Enter\nwait 30\n" +
                         Park() + "shot linked\n",
                     Args({"/V" + guide}))
                .exitCode,
            0);
  const Shot opening = reader.ShotNamed("opening"), linked = reader.ShotNamed("linked");

  // Large mode and the label after it; Esc goes back to the opening view,
  // and Esc there ends the program as Space does.
  auto labelled = reader.Run("wait 30\n" + Park() + "shot start\nkey Esc\nwait 30\n" + Park() +
                                 "shot back\nkey Esc\nwait 40\n",
                             Args({"/v" + guide, "/LARGE", "k_tartalom"}));
  EXPECT_EQ(labelled.exitCode, 0) << labelled.err;
  EXPECT_TRUE(Contains(labelled.out, kGoodbye));
  EXPECT_TRUE(SameRegion(reader.ShotNamed("start"), linked, TextBand()));
  EXPECT_TRUE(SameRegion(reader.ShotNamed("back"), opening, TextBand()));
}

TEST_F(ExternalMode, TheIssuesOwnButtonsAndKeysDoNothing) {
  testing_support::WriteFile(reader.Directory() + "lap.txt",
                             "Egy {_ablak\\!!ablak}} a lapon.\n"
                             "\n"
                             "#ablak\n"
                             "{_kep\\{@xA8}090}}\n");
  // Each try, then the screen as it was; a right click on the top bar
  // would show the background alone, a right click on Kilép save the state.
  std::string tries = "wait 30\n" + Park() + "shot before\n";
  for (int b : {2, 5, 8, 10}) tries += ClickButton("left", b);
  for (const char* key : {"M", "Z", "F2", "Grave"}) tries += Keys({key}) + "wait 5\n";
  tries += Click("right", 320, 30) + ClickButton("right", 1) + "shot after\n";
  // A picture opened from inside a pop-up: the page comes back with the
  // picture button still disabled.
  tries +=
      "key Tab\nwait 1\nkey Enter\nwait 20\nkey Tab\nwait 1\nkey Enter\nwait 30\n"
      "click left 320 240\nwait 30\n" +
      Park() + "shot picture\n";
  auto run = reader.Run(tries, Args({"/Vlap.txt"}));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const Shot before = reader.ShotNamed("before");
  EXPECT_TRUE(SameRegion(reader.ShotNamed("after"), before, AboveBottomBar()));
  for (int b = 1; b <= 10; ++b)
    EXPECT_TRUE(SameRegion(reader.ShotNamed("after"), before, ButtonRegion(b))) << "button " << b;
  EXPECT_TRUE(SameRegion(reader.ShotNamed("picture"), before, TextBand())) << "the page again";
  EXPECT_TRUE(SameRegion(reader.ShotNamed("picture"), before, ButtonRegion(10)))
      << "button 10 stays disabled";
  for (const auto& entry : std::filesystem::directory_iterator(reader.Directory()))
    EXPECT_FALSE(IsSaved(entry.path())) << entry.path() << ": nothing is saved";
}

// Beyond what the loader's own scenarios refuse: a file of several
// gigabytes, whose size does not fit the reader's 32-bit positions, and a
// start label the file does not have. The message box of each, then the end
// of the run through the quit of external mode (banner and closing
// animation).
TEST_F(ExternalMode, AHugeFileAndAMissingStartLabelSayWhyAndEnd) {
  const std::string dir = reader.Directory();
  {
    // Sparse: five gigabytes that take no room.
    std::ofstream big(dir + "nagy.txt");
    big.seekp((5ll << 30) - 1);
    big.put('x');
  }
  testing_support::WriteFile(dir + "lap.txt", "Egy sor.\r\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"/Vnagy.txt"}, "A file t\xA3l nagy, legfeljebb 64 MB-os lehet!"},
      {{"/Vlap.txt", "nincs_ilyen"},
       "Nem l\x82tez\x93 cimk\x82re val\xA2 hivatkoz\xA0s: \"nincs_ilyen\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    auto run = reader.Run("wait 30\nshot box\nkey Enter\nwait 40\n", Args(c.args));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ShowsMessage(reader.ShotNamed("box"), c.message));
    EXPECT_TRUE(Contains(run.out, kGoodbye)) << run.out;
  }
}

// Junk and endless lines are shown as text, whatever they hold.
TEST_F(ExternalMode, BinaryJunkAndAVeryLongLineAreShownAndSpaceEnds) {
  std::string junk(100000, '\0');
  uint32_t state = 12345;
  for (char& c : junk) {
    state = state * 1103515245 + 12345;
    c = static_cast<char>(state >> 16);
  }
  testing_support::WriteFile(reader.Directory() + "szemet.bin", junk);
  testing_support::WriteFile(reader.Directory() + "hosszu.txt", std::string(100000, 'a') + "\n");
  for (const char* name : {"szemet.bin", "hosszu.txt"}) {
    SCOPED_TRACE(name);
    auto run = reader.Run("wait 30\nkey Enter\nwait 5\nkey End\nwait 20\nkey Space\nwait 40\n",
                          Args({std::string("/V") + name}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, kGoodbye)) << run.out;
  }
}

TEST_F(ExternalMode, WithoutAFileNameTheTextScreenSaysSoAndTheRunEnds) {
  for (const char* switchText : {"/V", "/v"}) {
    auto run = reader.Run("", Args({switchText}));
    EXPECT_EQ(run.exitCode, 0) << switchText;
    EXPECT_TRUE(Contains(run.out, "A külső cikk megtekintéséhez file név is kell!")) << run.out;
    EXPECT_FALSE(Contains(run.out, kGoodbye)) << "no graphics, no closing";
  }
}

}  // namespace
