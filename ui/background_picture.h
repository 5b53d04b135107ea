// The background picture of the contents and article screens at (8, 68),
// and the clean copies of it that let the screens be redrawn without
// decoding it again: the band of rows 68 to 420 (blocks 7 to 11) and the
// two parts of the article-list area (blocks 5 and 6).
#pragma once

#include <cstdint>

struct BackgroundPictureState {
  int16_t lastBackgroundPicture = -1;   // the picture drawn last (-1: none yet)
  bool backgroundPictureDrawn = false;  // one was ever drawn
};
// The background picture drawn last; -1 before the first.
int16_t LastBackgroundPicture();

// What DrawBackgroundPicture does besides drawing the picture.
struct BackgroundSteps {
  // A new picture: the page-turn setting is parked, the screen fades out
  // and the next page shown fades in.
  bool fadeFirst = false;
  // Another screen takes over: the head line is drawn again first
  // (DrawHeadLine).
  bool headLineFirst = false;
};

// Draws background picture n, or, when it is the picture drawn last (or a
// new one may not replace it: Background_Change off, or the external
// mode), restores the clean band, which removes lists and text. A new
// picture takes its PictureLevel from its catalogue description (2 when
// that is not a number). Draws on the current DrawPage; the work buffer is
// kept.
void DrawBackgroundPicture(int16_t picture, BackgroundSteps steps);
