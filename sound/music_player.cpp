/*
 * Keeps at most one module playing and ties its number, its library handle and the Default_Music
 * setting together. PrepareMusic comes first, then StartMusic; after that PlayModule and StopMusic
 * change the music until CloseMusic releases it. CheckSoundResult ends the run on any error code,
 * so the lines after it can count on success.
 */
#include "sound/music_player.h"

#include <cmath>

#include "graphics/screen.h"
#include "input/cursor.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "sound/music_modules.h"
#include "sound/music_volume.h"
#include "sound/sound_error.h"
#include "sound/sound_library.h"

namespace {

uint8_t currentModule = 0;
SoundModule* currentModuleHandle = nullptr;

bool MusicOff() { return CurrentSettings().activeSoundDevice == kNoSoundDevice; }

uint16_t MusicMasterVolume() {
  return static_cast<uint16_t>(std::lround(CurrentSettings().Music_Volume * 1.97));
}

void SetCurrentModule(uint8_t n) {
  currentModule = n;
  SetDefaultMusic(n);
}

// The sound library's configuration values from the settings.
void ConfigureSoundLibrary() {
  const Settings& s = CurrentSettings();
  SoundConfiguration values = CurrentSoundConfiguration();
  values.device = s.activeSoundDevice;
  values.port = s.Sound_Device_Port;
  values.irq = s.Sound_Device_Irq;
  values.dma = s.Sound_Device_Dma;
  values.mixingRate = s.Sound_Device_Mixing_Rate;
  values.outputMode = s.outputMode;
  SetSoundConfiguration(values);
}

// The module that plays faded out, stopped and freed.
void EndCurrentModule() {
  // The fade needs the module still playing, so it comes before the stop. Freeing also clears
  // currentModuleHandle.
  FadeOutMusic();
  CheckSoundResult(StopSoundModule(currentModuleHandle));
  CheckSoundResult(FreeSoundModule(currentModuleHandle));
}

// Steps 3 to 5 of a switch: the old module gone, module n loaded.
void SwitchToModule(uint16_t n) {
  if (currentModule > 0) EndCurrentModule();
  SetCurrentModule(static_cast<uint8_t>(n));
  CheckSoundResult(LoadSoundModule(ModuleBytes(n), ModuleName(n), currentModuleHandle));
}

}  // namespace

uint8_t CurrentModule() { return currentModule; }

void PrepareMusic() {
  // Registered before anything is opened, so an exit midway through start-up can still release the
  // library. CloseMusic itself returns early when music is off.
  platform::RegisterRelease(platform::ReleaseStage::SoundLibrary, "sound library", &CloseMusic);
  if (MusicOff()) return;
  platform::ConsoleWrite("Extracting modules... ");
  CheckSoundResult(ExtractModules());
  platform::ConsoleWriteLine("OK");
  platform::ConsoleWrite("Loading Module...");
  // The order matters: ConfigureSoundLibrary overwrites these defaults, and InitSound opens the
  // output from the result.
  CheckSoundResult(SetSoundDefaults());
  ConfigureSoundLibrary();
  CheckSoundResult(InitSound());
  // With the number at 0, SwitchToModule does not try to fade and free a module that was never
  // loaded.
  currentModule = 0;
  LoadDefaultModule();
  platform::ConsoleWriteLine(" OK");
}

void StartMusic() {
  if (MusicOff() || Flags().externalMode || currentModule == 0) {
    currentModule = 0;
    return;
  }
  CheckSoundResult(PlaySoundModule(currentModuleHandle));
  ApplyMusicVolume();
}

void LoadDefaultModule() {
  const uint16_t n = CurrentSettings().Default_Music;
  if (MusicOff() || !ModuleExists(n)) return;
  SwitchToModule(n);
}

void ApplyMusicVolume() { SetMusicMasterVolume(MusicMasterVolume()); }

void FadeOutMusic() {
  if (MusicOff()) return;
  // The counter is a signed int because an unsigned one would wrap at 0 and the loop would not
  // end.
  for (int volume = MusicMasterVolume(); volume >= 0; --volume) {
    SetMusicMasterVolume(static_cast<uint16_t>(volume));
    WaitRetrace(1);
  }
}

void PlayModule(uint16_t n) {
  // Checked before the switch, so an unknown number leaves the present module playing.
  if (MusicOff() || !ModuleExists(n)) return;
  SetCursorShape(kBusyCursor);
  SwitchToModule(n);
  CheckSoundResult(PlaySoundModule(currentModuleHandle));
  // The fade in SwitchToModule left the master volume at 0; without this the new module would play
  // silently.
  ApplyMusicVolume();
  SetCursorShape(kNormalCursor);
}

void StopMusic() {
  if (MusicOff()) return;
  if (currentModule > 0) {
    SetCursorShape(kBusyCursor);
    EndCurrentModule();
  }
  // Runs even when no module was loaded, so Default_Music becomes 0 in that case too.
  SetCurrentModule(0);
  SetCursorShape(kNormalCursor);
}

void CloseMusic() {
  if (MusicOff()) return;
  // Tests the handle and not currentModule, because StartMusic can set the number to 0 while a
  // module is still loaded.
  if (currentModuleHandle) {
    CheckSoundResult(StopSoundModule(currentModuleHandle));
    CheckSoundResult(FreeSoundModule(currentModuleHandle));
  }
  CheckSoundResult(CloseSound());
}
