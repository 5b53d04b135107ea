#include "platform/host/terminal_mouse.h"

#include "platform/host/host_input.h"
#include "platform/host/terminal_graphics.h"
#include "platform/host/terminal_layout.h"
#include "platform/host/video_state.h"

namespace platform::host {

void TerminalPointer(int x, int y, bool inPixels, uint16_t buttons) {
  // Over the text screens the terminal shows no picture to point into.
  if (!video.graphics || ActiveTerminalPictures() == TerminalPictures::Off) return;
  int screenX = 0, screenY = 0;
  PointerToScreen(TerminalPictureLayout(), x, y, inPixels, screenX, screenY);
  HostMouseMoveTo(screenX, screenY + video.displayStart);   // the visible lines start there
  HostMouseButtons(buttons);
}

}  // namespace platform::host
