// A picture on the whole screen in its own palette (a picture-only article,
// a full-screen picture link) until a key or click; then the screen fades
// out and the frame is drawn again on a black palette, for the caller to
// draw what was under it.
#pragma once

#include <cstdint>

void ShowWholeScreenPicture(uint16_t picture);
