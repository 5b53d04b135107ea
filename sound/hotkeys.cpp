/*
 * Turns function keys and digit keys into music and CD actions. RunHotkeys handles music first,
 * even when no key was read, because a command left by the music panel may be waiting; the CD keys
 * need a real key. Music requests end in PerformMusicCommand, which the panel also calls directly.
 */
#include "sound/hotkeys.h"

#include "input/input_wait.h"
#include "input/keyboard_handler.h"
#include "settings/settings_file.h"
#include "sound/cd_player.h"
#include "sound/music_player.h"
#include "ui/ui_state.h"

namespace {

struct MusicKey {
  uint8_t scan;
  uint16_t command;  // the music panel's PendingCommand for the same choice
};
// F9, F10, F11: modules 1, 2, 3; F12: music off.
constexpr MusicKey kMusicKeys[] = {{0x43, kPlayModuleCommand + 1},
                                   {0x44, kPlayModuleCommand + 2},
                                   {0x57, kPlayModuleCommand + 3},
                                   {0x58, kMusicOffCommand}};

constexpr uint8_t kDigitOneScan = 0x02;
constexpr uint8_t kDigitZeroScan = 0x0B;
constexpr uint8_t kSScan = 0x1F;

void RunMusicKeys(uint8_t scan) {
  if (CurrentSettings().activeSoundDevice == kNoSoundDevice) return;
  for (const MusicKey& key : kMusicKeys) {
    // Either the key or the waiting command can match, and the first match in table order is the
    // only one carried out.
    if (scan != key.scan && Ui().PendingCommand != key.command) continue;
    ClearPendingCommand();
    PerformMusicCommand(key.command);
    return;
  }
}

// Track 1 ... 10 for the keys "1" ... "9" and 0; 0 for another key.
uint16_t DigitTrack(uint8_t scan) {
  if (scan < kDigitOneScan || scan > kDigitZeroScan) return 0;
  // The scan codes 0x02 to 0x0B run in a row, so the 0 key gives 0x0B - 0x02 + 1 = 10.
  return static_cast<uint16_t>(scan - kDigitOneScan + 1);
}

void RunCdKeys(uint8_t scan) {
  const uint16_t track = DigitTrack(scan);
  bool used = false;
  if (Keys().altDown && track != 0) {
    PlayTrack(track);
    used = true;
  }
  if (Keys().ctrlDown && track != 0) {
    PlayTrack(track + 10);
    used = true;
  }
  if (Keys().altDown && scan == kSScan) {
    StopCD();
    used = true;
  }
  // The text is cleared even when no track could be played, so the key is not also taken as typed
  // input.
  if (used) ClearKeyText();
}

}  // namespace

void PerformMusicCommand(uint16_t command) {
  if (CurrentSettings().activeSoundDevice == kNoSoundDevice) return;
  if (command == kMusicOffCommand)
    StopMusic();
  else if (command > kPlayModuleCommand && command < kMusicOffCommand)
    PlayModule(static_cast<uint16_t>(command - kPlayModuleCommand));
}

void RunHotkeys(uint8_t scan) {
  RunMusicKeys(scan);
  if (scan < kNoKey) RunCdKeys(scan);
}
