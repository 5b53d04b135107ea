#include "kernel/machine_release.h"

#include <string>

#include "graphics/screen.h"
#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/label_table.h"
#include "input/cursors.h"
#include "input/keyboard.h"
#include "input/timer_ticks.h"
#include "kernel/run_flags.h"
#include "kernel/shared_buffers.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/video.h"

void GiveMachineBack() {
  RemoveTickHandler();
  if (keyboardHandlerInstalled) {
    RemoveKeyboardHandler();
    keyboardHandlerInstalled = false;
  }
  FlushKeyboard();
  FreeCursors();
  FreeLabelTable();
  FreeContent();
  ReleaseSharedBuffers();
  FreeStore();
  if (platform::InGraphicsMode()) RestoreTextMode();
  TextCursorOn();
}

void IoErrorStop(int error) {
  if (platform::InGraphicsMode()) RestoreTextMode();
  platform::ConsoleTextColour(platform::kLightRed);
  platform::ConsoleWriteLine("Hiba t\x94rt\x82nt egy file-m\x96velet k\x94zben. A hiba k\xA2" "dja: " +
                             std::to_string(error));
  platform::ConsoleTextColour(platform::kLightGrey);
  GiveMachineBack();
  platform::ExitProgram(0);
}
