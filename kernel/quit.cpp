#include "kernel/quit.h"

#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "kernel/startup.h"
#include "picture/text_animation.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "sound/music_volume.h"

namespace {

constexpr uint16_t kQuitFadePasses = 1;

// The fade and the closing animation are for a reader who waits: a key, a
// click or another close request once they have begun ends them at once,
// and the banner and the prompt follow straight away.
uint32_t pressesAtClosing = 0;
bool ReaderHurries() { return platform::PressCount() != pressesAtClosing; }

void ShowClosing() {
  WriteBanner();
  PlayTextAnimation(kClosingAnimation, &ReaderHurries);
  platform::ConsoleWriteLine();
  std::string directory;
  platform::CurrentDirectory(directory);
  platform::ConsoleWriteLine(PromptLine(directory));
}

// The boss key's directory, or the root when it cannot be entered.
void EnterBossKeyDirectory() {
  std::string remembered;
  platform::CurrentDirectory(remembered);
  if (platform::ChangeDirectory(CurrentSettings().Boss_Key_Dir) == platform::kFileOk) return;
  platform::ChangeDirectory(remembered);
  platform::ChangeDirectory(std::string(1, platform::kPathSeparator));
}

}  // namespace

std::string PromptLine(const std::string& directory) {
  std::string line = directory;
  if (line.size() > 1 && line.back() == platform::kPathSeparator) line.pop_back();
  return line + ">";
}

void QuitMagazine(bool bossKey) {
  pressesAtClosing = platform::PressCount();
  HideCursor();
  platform::RunReleasesUpTo(platform::ReleaseStage::CursorImages);
  if (!Flags().restoringState) {
    if (platform::InGraphicsMode()) {
      if (Flags().externalMode || bossKey)
        BlackPalette();
      else
        FadeOutWithMusic(kQuitFadePasses, &ReaderHurries, &SetMusicMasterVolume);
    }
    RestoreTextMode();
    if (!bossKey) ShowClosing();
  }
  platform::RunReleasesUpTo(platform::ReleaseStage::SoundLibrary);
  if (bossKey) EnterBossKeyDirectory();
  platform::ExitProgram(0);
}
