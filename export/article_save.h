// Saving the current text (loaded by the caller) into the current
// directory: as a text file with a framed header or in the magazine's own
// format (Article_Save_Format), its pictures beside it (Picture_Save), a
// line in "descript.ion" (Description_Save); a picture-only article as its
// picture. Ends with a message box.
#pragma once

// whole: the whole article (the contents screen, after LoadText); false:
// the section being read (the viewer's ViewRange).
void SaveArticle(bool whole);
