#include "kernel/not_yet_built.h"

#include "input/quit_handler.h"
#include "platform/console.h"
#include "settings/run_flags.h"
#include "ui/bottom_bar.h"
#include "ui/message_box.h"

namespace {

constexpr uint8_t kNoticeColour = 184;

// "Ez a funkció még nem érhető el."
constexpr const char* kNotAvailable = "Ez a funkci\xA2 m\x82g nem \x82rhet\x93 el.";

// The caller showed the button that opened the screen pressed: the bar
// goes back to the looks its buttons' states call for.
void NotAvailable() {
  MessageBox(kNotAvailable, kNoticeColour);
  RedrawBottomBar();
}

}  // namespace

void MusicCDPanel() { NotAvailable(); }
void OptionsScreen() { NotAvailable(); }
void SearchIssue() { NotAvailable(); }
void SaveArticle() { NotAvailable(); }
void FindInArticle() { NotAvailable(); }
bool SaveReadingState() {
  NotAvailable();
  return false;
}

void LoadReadingState() {
  restoringState = true;
  platform::ConsoleTextColour(platform::kLightRed);
  // "A mentett állás visszatöltése még nem érhető el."
  platform::ConsoleWriteLine(
      "A mentett \xA0ll\xA0s visszat\x94lt\x82se m\x82g nem \x82rhet\x93 el.");
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ConsoleWriteLine();
  Quit(false);
}
