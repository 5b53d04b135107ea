/*
 * Passes a master volume to the sound library and checks the result, unless music is off.
 */
#include "sound/music_volume.h"

#include "settings/settings_file.h"
#include "sound/sound_error.h"
#include "sound/sound_library.h"

void SetMusicMasterVolume(uint16_t volume) {
  if (CurrentSettings().activeSoundDevice == kNoSoundDevice) return;
  CheckSoundResult(SetSoundMasterVolume(volume));
}
