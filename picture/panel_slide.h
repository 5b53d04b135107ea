// Panels drawn below the visible page (from FrameBuffer line 480) slide
// into view by moving the display start down along a sine curve, one step a
// frame, and out again by moving it back; nothing is copied. The mouse
// limits and position follow, so the pointer keeps its place on the screen
// and reaches the panel but not the page that has left the screen.
//
// Callers hide the cursor around a slide; the panel must be drawn before
// SlideDown and the page above it still intact for SlideUp.
#pragma once

#include <cstdint>
#include <vector>

// The steps of the curve for a slide of n lines: SlideSpeed, scaled for the
// 37-, 72- and 262-line panels, made odd (with SlideSpeed 36: 21, 27, 47,
// and 37 for any other n).
uint16_t SlideSteps(uint16_t lines);

// The display start of each frame: from 0 up to n, or from n back to 0.
std::vector<uint16_t> SlideDownLines(uint16_t lines);
std::vector<uint16_t> SlideUpLines(uint16_t lines);

// Moves the display start from 0 to n (or n to 0), one frame a line of the
// sequence above, then shifts MinY, MaxY and the pointer by n.
void SlideDown(uint16_t lines);
void SlideUp(uint16_t lines);
