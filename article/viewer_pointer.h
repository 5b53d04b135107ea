// The pointer's shape on the article screen: over a described picture, a
// link, the top bar, the page-turning margins, or elsewhere.
#pragma once

// Sets CursorShape for the pointer's position and draws the cursor again
// when the shape changed.
void UpdateViewerPointer();

// The described picture (PagePictureTable entry, 1-based) and the link
// (PageLinkTable entry) under the pointer; 0 for none. No link lies right
// of x = 616.
int PictureUnderPointer();
int LinkUnderPointer();
