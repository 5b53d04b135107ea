/*
 * Keeps the link and picture tables of the page drawn last in file-wide state that readers see by
 * reference, so whoever needs them past the next page must copy them.
 */
#include "article/page_tables.h"

#include <algorithm>

#include "article/article_state_writers.h"

namespace {
PageLinkTable pageLinks;
PagePictureTable pagePictures;
}  // namespace

const PageLinkTable& PageLinks() { return pageLinks; }
PageLinkTable& WritablePageLinks() { return pageLinks; }
const PagePictureTable& PagePictures() { return pagePictures; }

void ClearPageTables() {
  pageLinks.count = 0;
  pagePictures.count = 0;
}

void SetPageLinks(const std::vector<LinkPiece>& pieces) {
  pageLinks.count = 0;
  for (const LinkPiece& piece : pieces) {
    // From the 50th piece on the slot stays at 49, so each further piece overwrites entries[49]
    // while count stays 50.
    int slot = std::min(pageLinks.count, kMaxPageLinks - 1);
    PageLink& entry = pageLinks.entries[slot];
    entry.left = piece.left;
    entry.top = piece.top;
    entry.width = piece.width;
    entry.button = piece.kind == LinkKind::Button;
    entry.role = piece.role;
    entry.target = piece.target;
    pageLinks.count = slot + 1;
  }
}

bool AddPagePicture(const PagePicture& picture) {
  if (pagePictures.count >= kMaxPagePictures) return false;
  pagePictures.entries[pagePictures.count++] = picture;
  return true;
}

void RestorePageTables(const PageLinkTable& links, const PagePictureTable& pictures) {
  pageLinks = links;
  pagePictures = pictures;
}
