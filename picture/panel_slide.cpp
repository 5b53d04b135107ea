#include "picture/panel_slide.h"

#include <cmath>

#include "graphics/screen.h"
#include "input/mouse_state.h"

namespace {

// SlideSpeed: the steps of the sine curve for an ordinary panel; the same
// for every run.
constexpr uint16_t SlideSpeed = 36;

uint16_t Nearest(double value) { return static_cast<uint16_t>(std::lround(value)); }

// Plays the sequence, one display start a frame. The last one is where the
// slide leaves the visible window, which is what the dialogs read as
// DisplayStartLine.
void Play(const std::vector<uint16_t>& lines) {
  for (uint16_t line : lines) {
    SetDisplayStart(line);
    WaitRetrace(1);
  }
}

}  // namespace

uint16_t SlideSteps(uint16_t lines) {
  uint16_t steps = SlideSpeed;
  if (lines == 37)
    steps = Nearest(SlideSpeed / 1.7);
  else if (lines == 72)
    steps = Nearest(SlideSpeed / 1.4);
  else if (lines == 262)
    steps = Nearest(SlideSpeed * 1.3);
  if (steps % 2 == 0) ++steps;
  return steps;
}

std::vector<uint16_t> SlideDownLines(uint16_t lines) {
  double angle = -1.57;
  double increment = 3.14 / SlideSteps(lines);
  std::vector<uint16_t> sequence;
  uint16_t line = 0;
  do {
    angle += increment;
    double y = (std::sin(angle) + 1) * (lines / 2.0);
    if (y > lines) y = lines;
    line = Nearest(y);
    sequence.push_back(line);
  } while (line < lines);
  return sequence;
}

std::vector<uint16_t> SlideUpLines(uint16_t lines) {
  double angle = 1.57;
  double increment = 3.14 / SlideSteps(lines);
  std::vector<uint16_t> sequence;
  uint16_t line = 0;
  do {
    angle -= increment;
    double y = (std::sin(angle) + 1) * (lines / 2.0);
    if (y < 0) y = 0;
    line = Nearest(y);
    sequence.push_back(line);
  } while (line > 0);
  return sequence;
}

void SlideDown(uint16_t lines) {
  // Motion during the slide is dropped: the band is taken before it.
  const MouseBand before = CurrentMouseBand();
  Play(SlideDownLines(lines));
  ShiftMouseBand(before, lines);
}

void SlideUp(uint16_t lines) {
  // Motion during the slide is dropped: the band is taken before it.
  const MouseBand before = CurrentMouseBand();
  Play(SlideUpLines(lines));
  ShiftMouseBand(before, -int{lines});
}
