#include "article/page_tables.h"

#include <algorithm>

PageLinkTable pageLinks;
PagePictureTable pagePictures;

void ClearPageTables() {
  pageLinks.count = 0;
  pagePictures.count = 0;
}

void SetPageLinks(const std::vector<LinkPiece>& pieces) {
  pageLinks.count = 0;
  for (const LinkPiece& piece : pieces) {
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
