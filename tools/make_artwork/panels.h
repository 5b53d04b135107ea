// The panel backgrounds that slide in from below the page, drawn at
// (0, 480) where the reader draws them: the issue-wide search (file 5),
// the music and CD panel (file 9), the options (file 10) and the find
// panel of the article screen (file 14). The reader draws the controls
// and texts that change; these pictures give them their places.
#pragma once

#include "tools/make_artwork/canvas.h"

namespace art {

constexpr Rect kSearchPanelArea{0, 480, 639, 551};
constexpr Rect kMusicPanelArea{0, 480, 639, 619};
constexpr Rect kOptionsPanelArea{0, 480, 639, 741};
constexpr Rect kFindPanelArea{0, 480, 639, 516};

void DrawSearchPanel();
void DrawMusicPanel();
void DrawOptionsPanel();
void DrawFindPanel();

// Shared by the panels: the face with its gold top edge, a sunken well
// (an input field, a list, a display) and an etched group frame.
void DrawPanelFace(Rect r, uint8_t face);
void DrawSunkenWell(Rect r, uint8_t inside);
void DrawEtchedFrame(Rect r);
// A caption in gold on the panel face.
void DrawCaption(int x, int y, const char* text);

}  // namespace art
