#include "kernel/logo.h"

#include "graphics/palette_fades.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "picture/picture_display.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

namespace {

constexpr uint16_t kLogoFadePasses = 3;
constexpr int kSecondChanges = 4;

// A closed window ends the waits too: the start-up goes on to the main
// loop, which quits.
bool KeyOrButtonHeld() {
  PollMouse();
  return (LastScanCode() < kNoKey || Mouse().LeftDown || Mouse().RightDown) &&
         !platform::QuitRequested();
}

// The middle wait reads the buttons as the timer tick keeps them, without
// polling the mouse itself.
void WaitForPressOrSeconds() {
  int seconds = platform::TimeOfDaySeconds();
  int changes = 0;
  while (LastScanCode() >= kNoKey && !Mouse().LeftDown && !Mouse().RightDown &&
         changes < kSecondChanges && !platform::QuitRequested()) {
    const int now = platform::TimeOfDaySeconds();
    if (now != seconds) {
      seconds = now;
      ++changes;
    }
  }
}

void ShowLogo(uint16_t picture) {
  ShowPicture(0, 0, picture, kFullScreenPicture);
  LogoWait();
  FadeOut(kLogoFadePasses);
}

}  // namespace

void LogoWait() {
  while (KeyOrButtonHeld()) {
  }
  WaitForPressOrSeconds();
  while (KeyOrButtonHeld()) {
  }
}

void ShowLogos() {
  ShowLogo(kFirstLogoPicture);
  ShowLogo(kSecondLogoPicture);
}
