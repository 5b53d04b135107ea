/*
 * Shows a picture full screen and rebuilds the frame behind it. The text window is restored as
 * soon as the picture has been shown, before the wait, so the shared work buffer holds it again
 * when control returns.
 */
#include "article/whole_screen_picture.h"

#include "article/text_window.h"
#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "input/keyboard_handler.h"
#include "picture/picture_display.h"
#include "settings/settings_file.h"
#include "ui/contents_screen.h"
#include "ui/list_selector.h"

void ShowWholeScreenPicture(uint16_t picture) {
  HideCursor();
  InitGraphics(CurrentSettings().Main_Font);
  // The picture is decoded in the work buffer that holds the text window.
  SaveTextWindow();
  ShowPicture(0, 0, picture, kFullScreenPicture);
  ForgetHighlight();
  RestoreTextWindow();
  WaitKeyOrClick();
  FadeOut(3);
  InitGraphics(CurrentSettings().Main_Font);
  BlackPalette();
  RedrawFrame();
}
