/*
 * Returns the memory, handlers, sound library and video mode that the run holds. GiveMachineBack
 * calls the partial releases in a fixed order, and IoErrorStop prints its error and then goes
 * through the same path before it ends the run.
 */
#include "kernel/machine_release.h"

#include <string>

#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/label_table.h"
#include "graphics/screen.h"
#include "input/cursors.h"
#include "input/keyboard_handler.h"
#include "input/timer_ticks.h"
#include "kernel/run_flags.h"
#include "kernel/shared_buffers.h"
#include "kernel/sound_error.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "settings/settings_file.h"
#include "sound/music_player.h"

namespace {
constexpr int16_t kNoSoundDevice = 4;
}  // namespace

void ReleaseAll() {
  ReleaseSharedBuffers();
  FreeLabelTable();
  FreeContent();
  FreeStore();
}

void CloseMusic(bool checkErrors) {
  if (settings.activeSoundDevice == kNoSoundDevice) return;
  auto check = [checkErrors] {
    if (checkErrors) CheckSoundError();
  };
  // The loaded module is stopped before it is freed, and both happen while the library is still
  // open.
  if (currentModule > 0) {
    StopLoadedModule();
    check();
    FreeLoadedModule();
    check();
  }
  CloseSoundLibrary();
  check();
}

void RestoreKeyboard() {
  // The handler goes in before the graphics mode and the flag only after
  // it, so the platform's own record decides.
  if (platform::KeyboardHandlerInstalled()) RemoveKeyboardHandler();
  keyboardHandlerInstalled = false;
  FlushKeyboard();
}

void GiveMachineBack() {
  FreeCursors();
  ReleaseAll();
  RemoveTickHandler();
  // The sound-error check is left out here, so the exit goes on whatever the sound calls report.
  CloseMusic(false);
  RestoreKeyboard();
  if (platform::InGraphicsMode()) RestoreTextMode();
  TextCursorOn();
}

void IoErrorStop(int error) {
  if (platform::InGraphicsMode()) RestoreTextMode();
  platform::ConsoleTextColour(platform::kLightRed);
  // The literal is split after \xA2 because a hex escape takes in the hex digits that follow it,
  // and the "d" of "dja" is one.
  platform::ConsoleWriteLine("Hiba t\x94rt\x82nt egy file-m\x96velet k\x94zben. A hiba k\xA2" "dja: " +
                             std::to_string(error));
  platform::ConsoleTextColour(platform::kLightGrey);
  GiveMachineBack();
  platform::ExitProgram(0);
}
