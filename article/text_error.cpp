/*
 * Ends the run in one of two ways: with a message box, or with a coloured console line followed by
 * exit code 0.
 */
#include "article/text_error.h"

#include "graphics/screen.h"
#include "input/quit_handler.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/video.h"
#include "ui/message_box.h"

namespace {
constexpr uint8_t kErrorColour = 68;
}

void ReportTextError(const std::string& message) {
  MessageBox(message, kErrorColour);
  FatalExit();
}

void StopForTextReadError() {
  // The console line needs text mode, so graphics mode is left first.
  if (platform::InGraphicsMode()) RestoreTextMode();
  platform::ConsoleTextColour(platform::kLightRed);
  platform::ConsoleWriteLine("File beolvas\xA0si hiba.");
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ExitProgram(0);
}
