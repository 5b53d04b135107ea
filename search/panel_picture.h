// The pictures of the search and find panels, drawn below the visible page
// for the slide. The picture decodes through the work buffer, which holds
// the text of the article open in the viewer: the text's window is kept in
// the ExtendedStore meanwhile.
#pragma once

#include <cstdint>

constexpr uint16_t kPanelTop = 480;

// Embedded picture `picture` at (0, 480), the current text's window intact.
void DrawPanelPicture(uint16_t picture);
