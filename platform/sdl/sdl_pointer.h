// The host mouse in the window. Free, the program's pointer is where the
// host pointer is: its screen pixel, through the picture's scale and place,
// reached by the counts that lead there, with the host cursor hidden over
// the picture and shown beside it. Captured (Ctrl+F10), the mouse moves the
// program's pointer by relative motion, one count per screen pixel, which
// the program's sensitivity then scales, as in an emulator.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/window_layout.h"

namespace platform::sdl {

class SdlPointer {
 public:
  void Attach(SDL_Window* window) { window_ = window; }

  void Motion(const SDL_MouseMotionEvent& motion);
  void Button(const SDL_MouseButtonEvent& button);
  // The program's pointer goes where the host pointer is, when that is over
  // the window (as the picture appears, or the pointer comes in).
  void FollowHost();
  // Whether the host cursor shows over the picture: only while the program
  // draws no pointer of its own (text screen, no mouse).
  void SetProgramPointerShown(bool shown);

  bool Captured() const { return captured_; }
  // Ctrl+F10: captures the mouse, or gives it back with the host pointer
  // put where the program's pointer is.
  void ToggleCapture();
  // Focus lost: the capture ends and held buttons are let go.
  void Release();

 private:
  Box Picture() const;
  void PlaceAt(int windowX, int windowY);
  void ShowHostCursor(bool shown);

  SDL_Window* window_ = nullptr;
  bool captured_ = false;
  bool programPointerShown_ = false;
  int hostCursorShown_ = -1;   // as last set: -1 unknown, 0 hidden, 1 shown
  uint16_t buttons_ = 0;
  RelativeMotion relative_;
};

}  // namespace platform::sdl
