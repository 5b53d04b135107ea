#include "sound/music_player.h"

#include "platform/exit.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "sound/sound_error.h"

namespace {
uint8_t currentModule = 0;
}  // namespace

uint8_t CurrentModule() { return currentModule; }

void PrepareMusic() {
  platform::RegisterRelease(platform::ReleaseStage::SoundLibrary, "sound library", &CloseMusic);
}

void StartMusic() {
  if (CurrentSettings().activeSoundDevice == kNoSoundDevice || Flags().externalMode ||
      currentModule == 0) {
    currentModule = 0;
    return;
  }
  PlayLoadedModule();
  CheckSoundError();
  ApplyMusicVolume();
}
void PlayLoadedModule() {}
void ApplyMusicVolume() {}
void StopLoadedModule() {}
void FreeLoadedModule() {}
void CloseSoundLibrary() {}
void PlayModule(uint16_t) {}
void StopMusic() {}

void CloseMusic() {
  if (CurrentSettings().activeSoundDevice == kNoSoundDevice) return;
  if (currentModule > 0) {
    StopLoadedModule();
    CheckSoundError();
    FreeLoadedModule();
    CheckSoundError();
  }
  CloseSoundLibrary();
  CheckSoundError();
}
