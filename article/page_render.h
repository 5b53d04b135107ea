// Drawing a page of the ViewRange: the page indicator, the lines with their
// commands, links and pictures, the column separator and the position bar.
// The same drawing serves a pop-up box, shifted by an origin. With the
// page-turn effect on, a main page is composed on the HiddenPage and
// revealed by the wipe. While it draws it rebuilds the page's link and
// picture tables (article/page_tables.h).
#pragma once

#include <cstdint>
#include <string>

// SearchText: the upper-case form of the text a search or the find in an
// article looks for (at most 50 characters), set by them; empty while none
// runs. Every page drawn while it is not empty shows its first occurrence in
// each line highlighted.
void SetSearchText(std::string upperCaseText);

enum class PageKind : uint8_t {
  Main,                 // the main page at origin (0, 0), over the section's background
  MainBackgroundDrawn,  // the same, its background just drawn by the caller
  Popup,  // a pop-up's section: no background, page indicator, position bar or page turn
};

// Draws page `page` of the ViewRange with its cells shifted by (originX,
// originY).
// Every page starts in colour N, font 1, upright and without
// strike-through; SearchText is highlighted once per line. A link left
// open over three lines or at the page's end ends the program with its
// message, shown on the visible page.
void RenderPage(uint16_t page, int16_t originX, int16_t originY, PageKind kind);
