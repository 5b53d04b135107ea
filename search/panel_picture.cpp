/*
 * Brackets the picture's drawing with saving and restoring the text window.
 */
#include "search/panel_picture.h"

#include "article/text_window.h"
#include "picture/picture_display.h"

void DrawPanelPicture(uint16_t picture) {
  SaveTextWindow();
  ShowPicture(0, kPanelTop, picture, kInterfacePicture);
  RestoreTextWindow();
}
