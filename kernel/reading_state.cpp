#include "kernel/reading_state.h"

#include "input/quit_handler.h"
#include "platform/console.h"
#include "settings/run_flags.h"
#include "ui/not_available.h"

bool SaveReadingState() {
  ShowNotAvailable();
  return false;
}

void LoadReadingState() {
  BeginRestoringState();
  platform::ConsoleTextColour(platform::kLightRed);
  // "A mentett állás visszatöltése még nem érhető el."
  platform::ConsoleWriteLine(
      "A mentett \xA0ll\xA0s visszat\x94lt\x82se m\x82g nem \x82rhet\x93 el.");
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ConsoleWriteLine();
  Quit(false);
}
