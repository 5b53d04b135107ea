// The options panel on the demo issue, as a reader uses it: the ways out
// and which of them write the settings file, the page-turn box on a small
// video card, the sliders' ends and the music they set while the panel is
// open, the font redrawn behind the panel, the save-format keys, the
// boss-key folder's line, and a settings file that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/main_loop_fixture.h"
#include "tests/music_fixture.h"
#include "tests/run_reader.h"
#include "tests/test_platform.h"

namespace {

using main_loop_testing::DemoReader;
using main_loop_testing::MessageBoxRegion;
using main_loop_testing::QuietSettings;
using main_loop_testing::Rect;
using main_loop_testing::SameRegion;
using main_loop_testing::Shot;
using testing_support::ReadFile;

// While the panel is open the screen shows frame-buffer line y at y - 262.
constexpr int kPanelLines = 262;
Rect OnScreen(const Rect& frame) {
  return {frame.x1, frame.y1 - kPanelLines, frame.x2, frame.y2 - kPanelLines};
}
// The three sliders, and the check boxes with the choice groups (the
// pointer rests between them, at (320, 562)).
const Rect kSliders = OnScreen({54, 504, 290, 586});
const Rect kSwitches = OnScreen({360, 500, 630, 725});
const Rect kPageTurnBox = OnScreen({363, 677, 381, 695});
const Rect kSaveFormatGroup = OnScreen({504, 595, 522, 637});
const Rect kBossKeyLine = OnScreen({30, 660, 318, 676});
// The article page above the panel, the text band of the article screen
// and the titles of the contents screen's article list.
const Rect kPageAbovePanel{0, 0, 639, 421 - kPanelLines};
const Rect kTextBand{0, 68, 639, 420};
const Rect kArticleTitles{330, 120, 630, 404};

// The contents screen or the first article of the first section, shot as
// "start", then the panel opened with "O".
const std::string kOpen = "wait 40\nmoveto 320 300\nshot start\nkey o\nwait 30\n";
const std::string kOpenInArticle =
    "wait 40\nmoveto 320 300\nkey Right\nwait 1\nkey Enter\nwait 40\nshot start\nkey o\n"
    "wait 30\n";
// Below the lists, whose highlight pulses with the shadow colours.
const Rect kBottomBar{0, 340, 639, 479};
// Panel buttons 1 and 2, and button 4 of the bottom bar, which the panel
// leaves on the screen.
const std::string kClickButton1 = "click left 509 684\n";
const std::string kClickButton2 = "click left 584 684\n";

class OptionsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  }
};

std::string SettingsText(const DemoReader& reader) {
  return ReadFile(reader.Directory() + "taviron4.ini");
}

// The value of a key as the settings file holds it: up to the first blank.
std::string SavedValue(const std::string& text, const std::string& key) {
  const std::string start = "\r\n" + key + "=";
  const size_t at = text.find(start);
  if (at == std::string::npos) return "(no " + key + ")";
  const size_t from = at + start.size();
  return text.substr(from, text.find(' ', from) - from);
}

TEST_F(OptionsScreen, EveryWayOutKeepsTheChangesAndOnlySavingWritesTheFile) {
  // Auto_Refresh off, Picture_Save on, the magazine's save format, the
  // volume down a step (31) and the brightness up two (6) ...
  const std::string changes =
      "key f\nkey c\nkey b\nkey minus\nkey rightbracket\nkey rightbracket\nwait 3\n";
  // ... as a run shows them that starts with them. A slider moved there
  // and back loads the palette as the one moved above does (the fade-in of
  // the start leaves some colours a shade short of the palette).
  Settings changed = QuietSettings();
  changed.Auto_Refresh = false;
  changed.Picture_Save = true;
  changed.Article_Save_Format = 2;
  changed.Music_Volume = 31;
  changed.Background_Light_Intensity = 6;
  DemoReader startedChanged(changed);
  const std::string closeAndOpenAgain =
      "wait 20\nmoveto 320 300\nwait 2\nshot closed\n"
      "key o\nwait 30\nshot again\nkey Esc\nwait 20\n";
  auto run = startedChanged.Run(kOpen + "key rightbracket\nkey leftbracket\nkey Esc\n" +
                                closeAndOpenAgain);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Shot changedPanel = startedChanged.ShotNamed("again");
  const Shot changedScreen = startedChanged.ShotNamed("closed");

  const std::string expected = ReadFile(TAVIRON_TEST_FILES "/options_saved_settings.ini");
  const struct {
    const char* name;
    std::string close;
    bool saves;
  } ways[] = {
      {"Esc", "key Esc\n", false},
      {"Enter", "key Enter\n", false},
      {"O", "key o\n", false},
      {"button 2", kClickButton2, false},
      {"the right button", "click right 320 562\n", false},
      {"button 4 of the bottom bar", "click left 420 456\n", false},
      {"M", "key m\n", true},
      {"button 1", kClickButton1, true},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    DemoReader reader;
    const std::string before = SettingsText(reader);
    run = reader.Run(kOpen + changes + way.close + closeAndOpenAgain);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Shot again = reader.ShotNamed("again");
    EXPECT_TRUE(SameRegion(again, changedPanel, kSwitches)) << "the switches kept for the run";
    EXPECT_TRUE(SameRegion(again, changedPanel, kSliders)) << "the sliders kept for the run";
    EXPECT_TRUE(SameRegion(reader.ShotNamed("closed"), changedScreen, kBottomBar))
        << "closed, with no button pressed";
    EXPECT_EQ(SettingsText(reader), way.saves ? expected : before);
  }
}

// The page-turn effect needs 1 MB of video memory: without it the box
// answers its key and a click with the message and stays as it is.
TEST_F(OptionsScreen, WithoutBigVideoMemoryThePageTurnBoxShowsWhyItCannotChange) {
  for (bool bigVideo : {true, false}) {
    SCOPED_TRACE(bigVideo ? "1 MB" : "512 KB");
    DemoReader reader;
    std::vector<std::string> args = {"/nologo"};
    if (!bigVideo) args.insert(args.begin(), "--no-big-video");
    const auto run = reader.Run(kOpen +
                                    "shot opened\nkey l\nwait 5\nshot keyed\nkey LShift\nwait 5\n"
                                    "click left 372 686\nwait 5\nshot clicked\nkey LShift\nwait 5\n"
                                    "moveto 320 562\nwait 2\nshot after\nkey m\nwait 20\n",
                                args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Shot opened = reader.ShotNamed("opened"), keyed = reader.ShotNamed("keyed");
    const Shot clicked = reader.ShotNamed("clicked"), after = reader.ShotNamed("after");
    EXPECT_EQ(SameRegion(keyed, opened, MessageBoxRegion()), bigVideo) << "the message";
    EXPECT_EQ(SameRegion(clicked, opened, MessageBoxRegion()), bigVideo) << "the message";
    EXPECT_EQ(SameRegion(keyed, opened, kPageTurnBox), !bigVideo) << "L";
    // The key switched it off and the click on again.
    EXPECT_TRUE(SameRegion(after, opened, kPageTurnBox)) << "the click";
    // The effect the small card keeps off for the run is not saved as off.
    EXPECT_EQ(SavedValue(SettingsText(reader), "Turn_The_Page"), "On");
  }
}

// A click at the top of a slider's travel or at its bottom, and its keys,
// which stop at the ends.
TEST_F(OptionsScreen, SlidersReachTheirEndsByMouseAndByKey) {
  const struct {
    const char* name;
    uint8_t volume;
    int16_t brightness;
    std::string input;
    const char* savedVolume;
    const char* savedBrightness;
  } cases[] = {
      {"the tops", 16, 5, "click left 78 512\nclick left 266 512\n", "32", "9"},
      {"the bottoms", 16, 5, "click left 78 579\nclick left 266 579\n", "1", "1"},
      {"below the bottom", 16, 5, "click left 78 580\nclick left 266 580\n", "16", "5"},
      {"down and up again", 32, 9, "key minus\nkey equals\nkey leftbracket\nkey rightbracket\n",
       "32", "9"},
      {"up and down again", 1, 1, "key equals\nkey minus\nkey rightbracket\nkey leftbracket\n", "1",
       "1"},
      {"a step up", 1, 1, "key equals\nkey rightbracket\nkey rightbracket\nkey rightbracket\n", "2",
       "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = QuietSettings();
    settings.Music_Volume = c.volume;
    settings.Background_Light_Intensity = c.brightness;
    DemoReader reader(settings);
    const auto run = reader.Run(kOpen + c.input + "wait 3\nkey m\nwait 20\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string saved = SettingsText(reader);
    EXPECT_EQ(SavedValue(saved, "Music_Volume"), c.savedVolume);
    EXPECT_EQ(SavedValue(saved, "Background_Light_Intensity"), c.savedBrightness);
  }
}

// The music plays on while the panel is open, at the volume of the slider.
TEST_F(OptionsScreen, TheVolumeSliderSetsTheMusicVolumeWhileThePanelIsOpen) {
  Settings settings = music_testing::WithDefault(1);
  settings.Music_Volume = 16;
  DemoReader reader = music_testing::ToneReader(settings);
  const auto run = reader.Run(
      "wait 60\nkey o\nwait 30\nclick left 78 512\nwait 40\naudio top\n"
      "click left 78 579\nwait 40\naudio bottom\nkey Esc\nwait 20\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const testing_support::WavAudio top = music_testing::Recorded(reader, "top");
  const testing_support::WavAudio bottom = music_testing::Recorded(reader, "bottom");
  const size_t second = music_testing::kToneRate;
  ASSERT_GT(top.Frames(), second);
  ASSERT_GT(bottom.Frames(), top.Frames() + second);
  const double loud = top.Loudness(top.Frames() - second, second);
  const double quiet = bottom.Loudness(bottom.Frames() - second, second);
  ASSERT_GT(loud, 0.01) << "the music plays";
  // Volume 32 is master volume 63, volume 1 is 2.
  EXPECT_NEAR(quiet / loud, 2.0 / 63.0, 0.01);
}

// "U" chooses the other font: the article page behind the panel shows it
// at once, and once the panel has closed the page, or the contents
// screen's article list, is the same as on a run started with that font.
TEST_F(OptionsScreen, TheOtherFontRedrawsTheScreenBehindThePanel) {
  for (const std::string& open : {kOpen, kOpenInArticle}) {
    const bool article = open == kOpenInArticle;
    SCOPED_TRACE(article ? "article" : "contents");
    DemoReader reader;
    auto run = reader.Run(open +
                          "shot opened\nkey u\nwait 10\nshot chosen\nkey Esc\nwait 20\n"
                          "moveto 320 300\nwait 2\nshot closed\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Shot start = reader.ShotNamed("start"), opened = reader.ShotNamed("opened");
    const Shot chosen = reader.ShotNamed("chosen"), closed = reader.ShotNamed("closed");

    Settings secondFont = QuietSettings();
    secondFont.Main_Font = 2;
    DemoReader other(secondFont);
    run = other.Run(open + "shot opened\nkey Esc\nwait 20\nmoveto 320 300\nwait 2\nshot closed\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Shot otherOpened = other.ShotNamed("opened"), otherClosed = other.ShotNamed("closed");

    EXPECT_EQ(SameRegion(chosen, opened, kPageAbovePanel), !article) << "at once";
    EXPECT_TRUE(SameRegion(chosen, otherOpened, kPageAbovePanel));
    EXPECT_TRUE(SameRegion(chosen, otherOpened, kSwitches)) << "the font's choice";
    // The head line keeps its font until it is drawn again.
    const Rect redrawn = article ? kTextBand : kArticleTitles;
    EXPECT_FALSE(SameRegion(closed, start, redrawn)) << "the first font";
    EXPECT_TRUE(SameRegion(closed, otherClosed, redrawn)) << "the other font";
  }
}

// Group 2 answers to S and 1, B and 2; "3", "4" and "5" leave it.
TEST_F(OptionsScreen, OnlyItsLettersAndDigitsChooseTheSaveFormat) {
  const struct {
    const char* key;
    int entry;
  } steps[] = {{"3", 1}, {"4", 1}, {"5", 1}, {"2", 2}, {"3", 2}, {"4", 2},
               {"5", 2}, {"s", 1}, {"b", 2}, {"1", 1}, {"B", 2}};
  std::string script = kOpen + "shot opened\n";
  for (size_t i = 0; i < std::size(steps); ++i)
    script += std::string("key ") + steps[i].key + "\nwait 2\nshot step" + std::to_string(i) + "\n";
  script += "key m\nwait 20\n";
  DemoReader reader;
  const auto run = reader.Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Shot firstEntry = reader.ShotNamed("opened");
  const Shot secondEntry = reader.ShotNamed("step3");
  ASSERT_FALSE(SameRegion(firstEntry, secondEntry, kSaveFormatGroup));
  for (size_t i = 0; i < std::size(steps); ++i)
    EXPECT_TRUE(SameRegion(reader.ShotNamed("step" + std::to_string(i)),
                           steps[i].entry == 1 ? firstEntry : secondEntry, kSaveFormatGroup))
        << "step " << i << ": " << steps[i].key;
  EXPECT_EQ(SavedValue(SettingsText(reader), "Article_Save_Format"), "2");
}

std::string CurrentDirectoryOf(const DemoReader& reader) {
  return std::filesystem::canonical(reader.Directory()).string() + "/";
}

// The line starts from the current directory; a text entered becomes the
// folder, a cancel shows the old one again.
TEST_F(OptionsScreen, TheBossKeyFolderIsEditedInPlaceOrLeftAsItWas) {
  const struct {
    const char* name;
    std::string edit;
    const char* addedToDirectory;  // nullptr: the old folder stays
  } cases[] = {
      {"G, then Enter", "key g\nwait 2\ntype x\nkey Enter\n", "x"},
      {"a click on the line, then Enter", "click left 100 668\nwait 2\ntype x\nkey Enter\n", "x"},
      {"G, Backspace, then Enter", "key g\nwait 2\ntype x\nkey Backspace\nkey Enter\n", ""},
      {"G, then Esc", "key g\nwait 2\ntype x\nkey Esc\n", nullptr},
      {"G, then the right button", "key g\nwait 2\ntype x\nclick right 320 562\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DemoReader reader;
    const auto run = reader.Run(kOpen + "shot opened\n" + c.edit +
                                "wait 2\nmoveto 320 562\nwait 2\nshot edited\nkey m\nwait 20\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const bool entered = c.addedToDirectory != nullptr;
    EXPECT_EQ(SavedValue(SettingsText(reader), "Boss_Key_Dir"),
              entered ? CurrentDirectoryOf(reader) + c.addedToDirectory : "C:\\WINDOWS");
    EXPECT_EQ(SameRegion(reader.ShotNamed("edited"), reader.ShotNamed("opened"), kBossKeyLine),
              !entered)
        << "the old folder shown again";
  }
}

// Button 1 ends the edit as Enter does, then saves and closes the panel.
TEST_F(OptionsScreen, ButtonOneEndsTheEditAndSaves) {
  DemoReader reader;
  const auto run = reader.Run(kOpen + "key g\nwait 2\ntype x\n" + kClickButton1 +
                              "wait 20\nmoveto 320 300\nwait 2\nshot closed\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(SavedValue(SettingsText(reader), "Boss_Key_Dir"), CurrentDirectoryOf(reader) + "x");
  EXPECT_TRUE(SameRegion(reader.ShotNamed("closed"), reader.ShotNamed("start"), kBottomBar));
}

// A folder in which no file can be made or replaced, not even by root,
// for as long as it lives (where the file system lets it be locked).
class LockedFolder {
 public:
  explicit LockedFolder(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_DIRECTORY)) {
    locked_ = SetImmutable(true);
  }
  ~LockedFolder() {
    if (locked_) SetImmutable(false);
    if (fd_ >= 0) close(fd_);
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  bool Locked() const { return locked_; }

 private:
  bool SetImmutable(bool on) {
    int flags = 0;
    if (fd_ < 0 || ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return false;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
  }
  int fd_;
  bool locked_ = false;
};

// The settings file lies in a folder that cannot be written: saving says
// so, the file stays as it was and the changes hold for the run.
TEST_F(OptionsScreen, ASettingsFileThatCannotBeWrittenIsToldAndTheChangesStay) {
  DemoReader reader;
  const std::string dir = reader.Directory(), locked = dir + "locked/";
  std::filesystem::create_directory(locked);
  for (const char* name : {"taviron4", "taviron4.ini"})
    std::filesystem::copy_file(dir + name, locked + name);
  const std::string before = ReadFile(locked + "taviron4.ini");
  testing_support::WriteFile(
      dir + "script.txt",
      kOpen +
          "key f\nwait 2\nshot changed\nkey m\nwait 30\nshot told\n"
          "key LShift\nwait 20\nmoveto 320 300\nwait 2\nkey o\nwait 30\nshot again\n"
          "key Esc\nwait 20\n");
  const LockedFolder folder(locked);
  if (!folder.Locked()) GTEST_SKIP() << "this file system cannot lock a folder";
  const auto run = testing_support::RunReader(
      {"--issue", locked + "taviron4", "--script", dir + "script.txt", "--shots", dir, "/nologo"},
      dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Shot changed = reader.ShotNamed("changed"), told = reader.ShotNamed("told");
  EXPECT_TRUE(SameRegion(told, changed, kBossKeyLine)) << "the panel waits for the message";
  EXPECT_FALSE(SameRegion(told, changed, MessageBoxRegion())) << "the message";
  EXPECT_TRUE(SameRegion(reader.ShotNamed("again"), changed, kSwitches))
      << "the change kept for the run";
  EXPECT_EQ(ReadFile(locked + "taviron4.ini"), before);
}

}  // namespace
