// The links and the described pictures of the page or pop-up drawn last,
// as the viewer tests the pointer and the keys against them. RenderPage
// rebuilds both for every page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "article/line_walker.h"

constexpr int kMaxPageLinks = 50;
constexpr int kMaxPagePictures = 20;

// One clickable link piece: the rectangle (left, top, width, 16).
struct PageLink {
  int16_t left = 0;   // the caption's first cell minus 1
  int16_t top = 0;    // the caption's row, 8 lower for a '~' target
  int16_t width = 0;  // 8 x caption length + the spacing inside it
  bool button = false;
  uint8_t role = kNotChained;
  std::string target;  // at most 64 bytes, after the target rules
};

// Entries 1 ... count are entries[0 ... count - 1].
struct PageLinkTable {
  std::array<PageLink, kMaxPageLinks> entries;
  int count = 0;
};
const PageLinkTable& PageLinks();

// A picture of the page that has a description in the FileCatalogue.
struct PagePicture {
  uint16_t picture = 0;  // its file number
  int16_t left = 0;
  int16_t top = 0;
  uint16_t width = 0;
  uint16_t height = 0;
};

struct PagePictureTable {
  std::array<PagePicture, kMaxPagePictures> entries;
  int count = 0;
};
const PagePictureTable& PagePictures();

// Both tables empty, for a new page.
void ClearPageTables();

// The page's link pieces in page order. A page with more than 50 pieces
// keeps the first 49 and the last piece in entry 50, so only that one of
// the later pieces stays clickable.
void SetPageLinks(const std::vector<LinkPiece>& pieces);

// Records a described picture. The table keeps the first 20 of a page;
// later ones are drawn but not listed (false).
bool AddPagePicture(const PagePicture& picture);

// Both tables as they were kept, for a page or pop-up shown again.
void RestorePageTables(const PageLinkTable& links, const PagePictureTable& pictures);
