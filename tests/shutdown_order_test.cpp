// The order in which every way out gives back what the start-up took: the
// modules are started in the start-up's order, and each exit is watched
// release by release, with what the screen and the directory show then.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/issue_file.h"
#include "content/label_table.h"
#include "content/shared_buffers.h"
#include "graphics/screen.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/quit_handler.h"
#include "picture/text_animation.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "sound/music_player.h"
#include "sound/sound_error.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"
#include "tests/music_fixture.h"
#include "tests/test_platform.h"

namespace {

struct SeenRelease {
  std::string name;
  bool graphics;   // the graphics mode still on when it ran
  bool inBossDir;  // the boss key's directory already entered
};

std::vector<SeenRelease> seen;
std::string bossDirectory;
// The sound library reports an error as the music closes.
bool failMusicClose = false;

void Watch(const char* name) {
  std::string directory;
  platform::CurrentDirectory(directory);
  seen.push_back({name, platform::InGraphicsMode(), directory == bossDirectory});
  if (failMusicClose && std::string(name) == "sound library") RaiseSoundError();
}

// Every release in the order the way out gives them back.
const std::vector<std::string> kReleaseOrder = {
    "cursor images", "shared buffers", "label table",      "title table",
    "extended store", "timer tick",    "sound library",    "keyboard handler",
    "video mode",
};

class ShutdownOrderTest : public content_testing::ContentLoadTest {
 protected:
  void SetUp() override {
    ContentLoadTest::SetUp();
    platform::CurrentDirectory(startDirectory);
    bossDirectory = testing_support::MakeTempDir();
    IssueContents contents = testing_support::SmallIssue();
    contents.files.resize(kClosingAnimation);
    contents.files[24] = music_testing::ToneModule();  // module 1, which the music loads
    const std::vector<uint8_t> bytes = testing_support::BareIssueBytes(contents);
    testing_support::WriteFile(issuePath, std::string(bytes.begin(), bytes.end()));
    platform::SetIssueFilePath(issuePath);
    platform::SetReleaseObserver(&Watch);
  }
  void TearDown() override {
    platform::SetReleaseObserver(nullptr);
    platform::ChangeDirectory(startDirectory);
    ClearSoundError();
    ContentLoadTest::TearDown();
  }

  // What the start-up takes, in its order, up to the graphics mode.
  void StartTheModules() {
    // A sound-error exit leaves the module loaded, as a run that ends there
    // does: given back before the music starts again.
    ClearSoundError();
    CloseMusic();
    ReserveSharedBuffers();
    AllocateStore();
    SetContentOffset();
    LoadContent();
    StartMouse();
    CopyFileCatalogue();
    LoadLabelTable();
    WritableSettings().activeSoundDevice = 0;
    WritableSettings().Boss_Key_Dir = bossDirectory;
    PrepareMusic();
    InstallKeyboardHandler();
    ASSERT_TRUE(InitGraphics(1));
    seen.clear();
  }

  std::string startDirectory;
};

TEST_F(ShutdownOrderTest, EveryWayOutGivesBackInTheSameOrder) {
  struct Case {
    const char* name;
    std::function<void()> exit;
    bool graphicsAtFirst;  // the pointer's images go before the text mode
    bool graphicsAfter;    // the rest after it
    bool bossDirBeforeKeyboard;
  };
  const Case cases[] = {
      {"normal quit", [] { Quit(false); }, true, false, false},
      {"boss-key quit", [] { Quit(true); }, true, false, true},
      {"I/O error stop", [] { platform::IoErrorStop(101); }, false, false, false},
      {"sound error", [] { RaiseSoundError(); CheckSoundError(); }, true, true, false},
      // The check after closing the library ends the run from inside a
      // release: that way out goes on with the releases still waiting.
      {"sound error while the music closes",
       [] {
         failMusicClose = true;
         Quit(false);
       },
       true, false, false},
  };
  for (const Case& c : cases) {
    StartTheModules();
    EXPECT_EQ(testing_support::RunUntilExit(c.exit), 0) << c.name;
    failMusicClose = false;
    std::vector<std::string> names;
    for (const SeenRelease& release : seen) names.push_back(release.name);
    EXPECT_EQ(names, kReleaseOrder) << c.name;
    ASSERT_EQ(seen.size(), kReleaseOrder.size()) << c.name;
    EXPECT_EQ(seen.front().graphics, c.graphicsAtFirst) << c.name;
    for (size_t i = 1; i + 1 < seen.size(); ++i)
      EXPECT_EQ(seen[i].graphics, c.graphicsAfter) << c.name << ": " << seen[i].name;
    EXPECT_FALSE(seen[6].inBossDir) << c.name << ": the directory changes after the music";
    EXPECT_EQ(seen[7].inBossDir, c.bossDirBeforeKeyboard) << c.name;
    EXPECT_FALSE(platform::InGraphicsMode()) << c.name;
    EXPECT_FALSE(platform::KeyboardHandlerInstalled()) << c.name;
    EXPECT_EQ(BlockHandle(1), 0) << c.name;
    platform::ChangeDirectory(startDirectory);
  }
}

}  // namespace
