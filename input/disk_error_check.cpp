/*
 * Turns a nonzero result into a text-mode message and the end of the program.
 */
#include "input/disk_error_check.h"

#include <string>

#include "graphics/screen.h"
#include "platform/console.h"
#include "platform/exit.h"

void DiskErrorCheck(int result) {
  if (result == 0) return;
  RestoreTextMode();
  // The literal is split because d is a hex digit and would otherwise be read as part of the
  // escape.
  platform::ConsoleWriteLine("Lemez Hiba. A hiba k\xA2" "dja: " + std::to_string(result));
  platform::ExitProgram(0);
}
