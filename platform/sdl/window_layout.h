// The geometry of the window: its scale and place on the desktop, where the
// picture sits inside it, and which screen pixel a host pointer position
// falls on. Plain arithmetic, so that it can be checked without a display.
#pragma once

namespace platform::sdl {

// A rectangle in host pixels.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

// The window manager's frame around the window's inside.
struct Borders {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The largest integer scale of 640 x 480 at which the window, frame
// included, fits the usable area of the desktop; at least 1.
int FittingScale(const Box& usable, const Borders& borders);

// Where the inside of a window of this size goes: centred, frame included,
// in the usable area, and never with its title bar or left edge outside it
// (a window too large for the area starts at its top-left corner).
Box PlaceWindow(const Box& usable, int width, int height, const Borders& borders);

// Where the 640 x 480 picture goes in an output of this size: the largest
// integer multiple that fits, centred with black bars around it; an output
// smaller than the picture gets it shrunk to fit, keeping its shape.
Box FitPicture(int outputWidth, int outputHeight);

// The screen pixel (0-639, 0-479) under a host position in the output, the
// nearest edge pixel for a position beside the picture; answers whether the
// position lies on the picture.
bool HostToScreen(const Box& picture, int hostX, int hostY, int& x, int& y);

// The host position at the middle of a screen pixel.
void ScreenToHost(const Box& picture, int x, int y, int& hostX, int& hostY);

// Host pointer motion while the mouse is captured, as counts of one screen
// pixel each (the program's sensitivity then applies to them); what is
// left of a pixel carries over to the next motion.
class RelativeMotion {
 public:
  void Add(const Box& picture, int hostDx, int hostDy, int& dx, int& dy);

 private:
  long long restX_ = 0, restY_ = 0;   // host pixels x 640 (x 480) not yet counted
};

}  // namespace platform::sdl
