// Pixels, runs, rectangles and lines in DrawColor (PutPixel takes its own
// colour). Coordinates are absolute FrameBuffer positions on the DrawPage;
// nothing is clipped: a run past column 639 goes on at column 0 of the next
// line, and writes beyond the FrameBuffer are dropped.
#pragma once

#include <cstdint>

void PutPixel(uint16_t x, uint16_t y, uint8_t colour);
// length pixels from (x, y) to the right; 0 draws nothing.
void HLine(uint16_t x, uint16_t y, uint16_t length);
// length pixels from (x, y) downwards; 0 draws nothing.
void VLine(uint16_t x, uint16_t y, uint16_t length);

// Rectangles from two inclusive corners in either order.
// The outline: top edge, bottom edge, left edge, right edge.
void FrameRect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
void FillRect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);

// A Bresenham line from (x1, y1) to (x2, y2), both ends included:
// max(dx, dy) + 1 pixels, x the major axis when dx = dy.
void DrawLine(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
