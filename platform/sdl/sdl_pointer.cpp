/*
 * Turns the window's mouse events into the program's mouse input by two routes. Free, a window
 * position goes through the picture's place to a screen pixel and on as a position; captured,
 * relative motion goes on as counts. Buttons are gathered in buttons_ and handed on as a whole
 * state. Attach comes first, since both routes ask the window for its size.
 */
#include "platform/sdl/sdl_pointer.h"

#include "platform/host/host_input.h"
#include "platform/video.h"

namespace platform::sdl {
namespace {

constexpr const char* kTitle = "Taviron #4";
constexpr const char* kCapturedTitle = "Taviron #4 - Ctrl+F10 releases the mouse";

uint16_t ButtonBit(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

}  // namespace

Box SdlPointer::Picture() const {
  int width = 0, height = 0;
  // Mouse events come in window coordinates, so the place is worked out from the window's size,
  // not from the renderer's output size.
  SDL_GetWindowSize(window_, &width, &height);
  return FitPicture(width, height);
}

// The visible screen starts at the display start line: a pixel of it is
// that many lines further down in the frame buffer.
void SdlPointer::PlaceAt(int windowX, int windowY) {
  int x = 0, y = 0;
  const bool inside = HostToScreen(Picture(), windowX, windowY, x, y);
  host::HostMouseMoveTo(x, DisplayStartLine() + y);
  ShowHostCursor(!inside || !programPointerShown_);
}

void SdlPointer::ShowHostCursor(bool shown) {
  // The unknown state, -1, equals neither 0 nor 1, so the next call after a capture reaches SDL.
  if (hostCursorShown_ == static_cast<int>(shown)) return;
  hostCursorShown_ = shown;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPointer::Motion(const SDL_MouseMotionEvent& motion) {
  if (!captured_) {
    PlaceAt(motion.x, motion.y);
    return;
  }
  int dx = 0, dy = 0;
  relative_.Add(Picture(), motion.xrel, motion.yrel, dx, dy);
  if (dx || dy) host::HostMouseMotion(dx, dy);
}

void SdlPointer::Button(const SDL_MouseButtonEvent& button) {
  // The position goes first, so that the press lands where the host pointer was.
  if (!captured_) PlaceAt(button.x, button.y);
  const uint16_t bit = ButtonBit(button.button);
  if (button.type == SDL_MOUSEBUTTONDOWN)
    buttons_ |= bit;
  else
    buttons_ &= static_cast<uint16_t>(~bit);
  host::HostMouseButtons(buttons_);
}

void SdlPointer::FollowHost() {
  if (captured_ || SDL_GetMouseFocus() != window_) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  PlaceAt(x, y);
}

void SdlPointer::SetProgramPointerShown(bool shown) {
  if (programPointerShown_ == shown) return;
  programPointerShown_ = shown;
  FollowHost();
}

void SdlPointer::ToggleCapture() {
  if (captured_) {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    captured_ = false;
    SDL_SetWindowTitle(window_, kTitle);
    int x = 0, y = 0, hostX = 0, hostY = 0;
    if (host::ProgramPointer(x, y)) {
      // The reverse of PlaceAt: with the start line at 480, a pointer at y 500 is on screen row
      // 20.
      ScreenToHost(Picture(), x, y - DisplayStartLine(), hostX, hostY);
      SDL_WarpMouseInWindow(window_, hostX, hostY);
    }
    return;
  }
  // When SDL refuses, the mouse stays free and the title is unchanged.
  if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) return;
  captured_ = true;
  hostCursorShown_ = -1;
  SDL_SetWindowTitle(window_, kCapturedTitle);
}

void SdlPointer::Release() {
  if (captured_) ToggleCapture();
  buttons_ = 0;
  host::HostMouseButtons(0);
}

}  // namespace platform::sdl
