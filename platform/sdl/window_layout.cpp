/*
 * Converts between host pixels and the 640 x 480 screen in integer arithmetic. FittingScale and
 * PlaceWindow settle the window's size and place on the desktop; FitPicture gives the picture's
 * box in the output, the kind of box by which the pointer functions scale. Only RelativeMotion
 * keeps state between calls.
 */
#include "platform/sdl/window_layout.h"

#include <algorithm>

#include "platform/video.h"

namespace platform::sdl {

int FittingScale(const Box& usable, const Borders& borders) {
  const int width = usable.width - borders.left - borders.right;
  const int height = usable.height - borders.top - borders.bottom;
  // A usable 1920 x 1080 with a title bar of 30 gives min(1920 / 640, 1050 / 480) = min(3, 2) = 2.
  return std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
}

Box PlaceWindow(const Box& usable, int width, int height, const Borders& borders) {
  const int outerWidth = width + borders.left + borders.right;
  const int outerHeight = height + borders.top + borders.bottom;
  const int left = usable.x + std::max(0, (usable.width - outerWidth) / 2);
  const int top = usable.y + std::max(0, (usable.height - outerHeight) / 2);
  // left and top place the frame; the box answered is the inside, so the borders are added.
  return Box{left + borders.left, top + borders.top, width, height};
}

Box FitPicture(int outputWidth, int outputHeight) {
  const int scale = std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight);
  int width = kScreenWidth * scale, height = kScreenHeight * scale;
  // An output of 320 x 200 has scale 0: the width becomes min(320, 266) = 266 and the height 199.
  if (scale < 1) {
    // Shrunk: as wide as the output, or as high, whichever is shorter.
    width = std::min(outputWidth, outputHeight * kScreenWidth / kScreenHeight);
    height = width * kScreenHeight / kScreenWidth;
  }
  return Box{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

bool HostToScreen(const Box& picture, int hostX, int hostY, int& x, int& y) {
  if (picture.width <= 0 || picture.height <= 0) {
    x = y = 0;
    return false;
  }
  const bool inside = hostX >= picture.x && hostX < picture.x + picture.width &&
                      hostY >= picture.y && hostY < picture.y + picture.height;
  auto cell = [](int offset, int size, int span) {
    // The product is taken in 64 bits; the check above keeps span from being zero.
    const long long index = static_cast<long long>(offset) * size / span;
    return static_cast<int>(std::clamp<long long>(index, 0, size - 1));
  };
  x = cell(hostX - picture.x, kScreenWidth, picture.width);
  y = cell(hostY - picture.y, kScreenHeight, picture.height);
  return inside;
}

void ScreenToHost(const Box& picture, int x, int y, int& hostX, int& hostY) {
  // The middle of pixel x is (2x + 1) / 2: in a picture 1280 wide, x = 10 gives offset 21, which
  // HostToScreen maps back to 10.
  hostX = picture.x + static_cast<int>((2LL * x + 1) * picture.width / (2 * kScreenWidth));
  hostY = picture.y + static_cast<int>((2LL * y + 1) * picture.height / (2 * kScreenHeight));
}

void RelativeMotion::Add(const Box& picture, int hostDx, int hostDy, int& dx, int& dy) {
  if (picture.width <= 0 || picture.height <= 0) {
    dx = dy = 0;
    return;
  }
  restX_ += static_cast<long long>(hostDx) * kScreenWidth;
  restY_ += static_cast<long long>(hostDy) * kScreenHeight;
  dx = static_cast<int>(restX_ / picture.width);
  dy = static_cast<int>(restY_ / picture.height);
  // In a picture 1280 wide, a motion of 3 adds 1920, counts 1 and leaves 640; a further motion of
  // 1 then counts 1 and leaves 0.
  restX_ -= static_cast<long long>(dx) * picture.width;
  restY_ -= static_cast<long long>(dy) * picture.height;
}

}  // namespace platform::sdl
