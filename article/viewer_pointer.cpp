/*
 * Works out what lies under the pointer and picks the cursor shape from it. The first test that
 * holds decides, so a picture wins over a link, and both win over the top bar and the margins. The
 * two lookups read the page's tables at each call and keep nothing.
 */
#include "article/viewer_pointer.h"

#include "article/page_layout.h"
#include "article/page_tables.h"
#include "article/view_range.h"
#include "input/cursor.h"
#include "input/mouse_state.h"

namespace {

constexpr int16_t kTopBarBottom = 60;
constexpr int16_t kTextLeft = 8;
constexpr int16_t kTextRight = 616;
constexpr int16_t kTextBottom = 420;
constexpr int16_t kLinkHeight = 16;

uint16_t ShapeHere() {
  if (PictureUnderPointer()) return kPictureCursor;
  if (LinkUnderPointer()) return kLinkCursor;
  if (Mouse().MouseY <= kTopBarBottom) return kTopBarCursor;
  const bool textRows = kTopBarBottom < Mouse().MouseY && Mouse().MouseY <= kTextBottom;
  // At y = 100, x = 7 falls in the left margin and x = 8 in the text; on page 1 the margin shows
  // kNoPreviousCursor.
  if (textRows && Mouse().MouseX < kTextLeft)
    return View().CurrentPage > 1 ? kPreviousCursor : kNoPreviousCursor;
  if (textRows && Mouse().MouseX > kTextRight)
    return View().CurrentPage < LastPageNumber() ? kNextCursor : kNoNextCursor;
  return kNormalCursor;
}

}  // namespace

int PictureUnderPointer() {
  const PagePictureTable& pictures = PagePictures();
  // Counted down, so where pictures overlap the later entry is found; the links are searched
  // upwards and give the earlier one.
  for (int k = pictures.count; k >= 1; --k) {
    const PagePicture& p = pictures.entries[k - 1];
    if (p.left <= Mouse().MouseX && Mouse().MouseX <= p.left + p.width && p.top <= Mouse().MouseY &&
        Mouse().MouseY <= p.top + p.height)
      return k;
  }
  return 0;
}

int LinkUnderPointer() {
  if (Mouse().MouseX > kTextRight) return 0;
  const PageLinkTable& links = PageLinks();
  for (int k = 1; k <= links.count; ++k) {
    const PageLink& link = links.entries[k - 1];
    if (link.left <= Mouse().MouseX && Mouse().MouseX <= link.left + link.width &&
        link.top <= Mouse().MouseY && Mouse().MouseY <= link.top + kLinkHeight)
      return k;
  }
  return 0;
}

void UpdateViewerPointer() {
  SetCursorShape(ShapeHere());
  if (Mouse().CursorShape != Mouse().DrawnShape) ShowCursor();
}
