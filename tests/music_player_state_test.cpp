// The music player's state through start-up, the music keys and the
// settings file: which module is loaded, Default_Music kept in step with
// it, the pointer, and what a sound card of number 4 leaves untouched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/input_state_writers.h"
#include "input/mouse_state.h"
#include "platform/audio.h"
#include "platform/console.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "sound/music_player.h"
#include "sound/sound_error.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"
#include "tests/music_fixture.h"
#include "tests/test_platform.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The player, settings, pointer and sound error are shared by the whole program, so each test
// clears the error before it starts and closes the music when it ends, even if an assertion cut it
// short.
class MusicPlayerStateTest : public content_testing::ContentLoadTest {
 protected:
  void SetUp() override {
    ContentLoadTest::SetUp();
    ClearSoundError();
  }
  void TearDown() override {
    CloseMusic();
    ContentLoadTest::TearDown();
  }

  // Start-up's music steps on an issue of `modules` modules.
  void Start(int modules, const Settings& settings) {
    std::vector<Bytes> tones;
    // Each module gets its own period, 50, 100 and 150 frames, so no two are the same file.
    for (int n = 1; n <= modules; ++n) tones.push_back(music_testing::ToneModule(50 * n));
    // Load answers nullopt on success. A failed ASSERT leaves only Start, not the test that called
    // it.
    ASSERT_EQ(Load(testing_support::BareIssueBytes(
                  music_testing::IssueWithModules(testing_support::SmallIssue(), tones))),
              std::nullopt);
    // The settings must be in place before the two music steps, which run on them.
    WritableSettings() = settings;
    PrepareMusic();
    StartMusic();
  }
};

Settings WithDefault(uint8_t module, int16_t device = 0) {
  Settings s = music_testing::SoundSettings();
  s.Default_Music = module;
  // Both device fields are set alike, so the number from the settings file and the device in use
  // agree.
  s.Sound_Device_Number = s.activeSoundDevice = device;
  return s;
}

TEST_F(MusicPlayerStateTest, ModulesAndDefaultMusicKeepInStep) {
  struct Case {
    const char* name;
    int modules;
    Settings settings;
    std::function<void()> after;  // what the reader does once the first screen shows
    uint8_t module;               // currentModule then
    uint8_t defaultMusic;         // and Default_Music
  };
  // The last two numbers differ in two rows only: a default that the issue lacks is kept at 3
  // while nothing plays, and without a sound card the keys leave Default_Music at 1.
  const Case cases[] = {
      {"the default module plays", 3, WithDefault(2), [] {}, 2, 2},
      {"Default_Music 0 starts silent", 3, WithDefault(0), [] {}, 0, 0},
      {"Default_Music 3 with one module starts silent", 1, WithDefault(3), [] {}, 0, 3},
      {"F10 switches", 3, WithDefault(1), [] { PlayModule(2); }, 2, 2},
      {"the playing module again", 3, WithDefault(1), [] { PlayModule(1); }, 1, 1},
      {"a two-entry menu has module 1 only", 1, WithDefault(1),
       [] {
         PlayModule(2);
         PlayModule(3);
       },
       1, 1},
      {"F12 stops", 3, WithDefault(1), [] { StopMusic(); }, 0, 0},
      {"F12 with no module", 1, WithDefault(3), [] { StopMusic(); }, 0, 0},
      {"then F11 plays again", 3, WithDefault(1),
       [] {
         StopMusic();
         PlayModule(3);
       },
       3, 3},
      {"no sound card", 3, WithDefault(1, kNoSoundDevice),
       [] {
         PlayModule(2);
         StopMusic();
       },
       0, 1},
  };
  for (const Case& c : cases) {
    Start(c.modules, c.settings);
    WritableMouse().CursorShape = 7;
    c.after();
    EXPECT_EQ(CurrentModule(), c.module) << c.name;
    EXPECT_EQ(CurrentSettings().Default_Music, c.defaultMusic) << c.name;
    const bool soundCard = c.settings.activeSoundDevice != kNoSoundDevice;
    // The output is open whenever there is a card, even in the rows where no module plays.
    EXPECT_EQ(platform::AudioOutputOpen(), soundCard) << c.name;
    // Closes the output so that the next row begins from a fresh start-up.
    CloseMusic();
  }
}

TEST_F(MusicPlayerStateTest, TheKeysLeaveTheNormalPointerAndStoppingIsSaved) {
  // The issue has one module, so Default_Music 3 starts silent and F12 has nothing to stop.
  Start(1, WithDefault(3));
  // 7 stands for any shape but the normal 1, so that a key which left the pointer alone would
  // show.
  WritableMouse().CursorShape = 7;
  StopMusic();
  EXPECT_EQ(Mouse().CursorShape, 1) << "F12 with no module still sets the pointer";
  WritableMouse().CursorShape = 7;
  PlayModule(1);
  EXPECT_EQ(Mouse().CursorShape, 1);
  StopMusic();
  // Must come before SaveSettings, so that the file goes to a fresh directory.
  SetProgramDirectory(testing_support::MakeTempDir());
  SaveSettings();
  // Default_Music went from 3 to 1 with PlayModule and to 0 with the last StopMusic, so the 0 can
  // only come from stopping.
  EXPECT_NE(testing_support::ReadFile(SettingsFilePath()).find("Default_Music=0"),
            std::string::npos);
}

TEST_F(MusicPlayerStateTest, StartUpLinesShowOnlyWithASoundCard) {
  Start(3, WithDefault(1));
  EXPECT_NE(content_testing::RowOf("Extracting modules... OK"), 0) << platform::ConsoleText();
  EXPECT_NE(content_testing::RowOf("Loading Module... OK"), 0) << platform::ConsoleText();
  CloseMusic();
  Start(3, WithDefault(1, kNoSoundDevice));
  // Two searches because the search minds case: one start-up line spells "modules", the other
  // "Module".
  EXPECT_EQ(platform::ConsoleText().find("modules"), std::string::npos) << platform::ConsoleText();
  EXPECT_EQ(platform::ConsoleText().find("Module"), std::string::npos);
}

}  // namespace
