#include "sound/music_player.h"

#include "platform/exit.h"
#include "settings/settings_file.h"
#include "sound/sound_error.h"

uint8_t currentModule = 0;

namespace {
constexpr int16_t kNoSoundDevice = 4;
}  // namespace

void PrepareMusic() {
  platform::RegisterRelease(platform::ReleaseStage::SoundLibrary, "sound library", &CloseMusic);
}
void PlayLoadedModule() {}
void ApplyMusicVolume() {}
void StopLoadedModule() {}
void FreeLoadedModule() {}
void CloseSoundLibrary() {}
void PlayModule(uint16_t) {}
void StopMusic() {}

void CloseMusic() {
  if (settings.activeSoundDevice == kNoSoundDevice) return;
  if (currentModule > 0) {
    StopLoadedModule();
    CheckSoundError();
    FreeLoadedModule();
    CheckSoundError();
  }
  CloseSoundLibrary();
  CheckSoundError();
}
