/*
 * Turning a highlight on or off swaps pixel colours inside a link's screen rectangle; no text is
 * drawn again. HighlightLink widens the entry to its whole chain, and each piece runs through one
 * table of colour pairs, forwards for on and reversed for off. Switching off therefore relies on
 * the lit pixels still being on the screen.
 */
#include "article/link_highlight.h"

#include <algorithm>
#include <utility>

#include "article/markup.h"
#include "article/page_tables.h"
#include "graphics/drawing_state.h"
#include "graphics/recolour.h"
#include "graphics/screen.h"
#include "input/cursor.h"

namespace {

constexpr uint16_t kLinkHeight = 16;

// Text links (dotted, underlined, plain) and their lit colours.
constexpr std::pair<uint8_t, uint8_t> kTextLinkColours[] = {
    {135, 7}, {172, 174}, {186, 189}, {136, 140}, {69, 58}, {71, 36}};
constexpr std::pair<uint8_t, uint8_t> kButtonColours[] = {{127, 71}};

// The entries of the chain `entry` belongs to, as a first and last entry.
std::pair<int, int> ChainOf(int entry) {
  // Chained pieces are neighbours in the table, so the role alone gives the range: entry 5 as
  // kLastOfThree yields 3 to 5.
  switch (PageLinks().entries[entry - 1].role) {
    case kFirstOfTwo: return {entry, entry + 1};
    case kSecondOfTwo: return {entry - 1, entry};
    case kFirstOfThree: return {entry, entry + 2};
    case kMiddleOfThree: return {entry - 1, entry + 1};
    case kLastOfThree: return {entry - 2, entry};
    default: return {entry, entry};
  }
}

template <size_t N>
void Recolour(const PageLink& link, const std::pair<uint8_t, uint8_t> (&colours)[N], bool on) {
  // A negative value would become a huge unsigned coordinate in the casts below.
  if (link.width <= 0 || link.left < 0 || link.top < 0) return;
  for (const auto& [normal, lit] : colours)
    ReplaceColor(static_cast<uint16_t>(link.left), static_cast<uint16_t>(link.top),
                 static_cast<uint16_t>(link.width), kLinkHeight, on ? normal : lit,
                 on ? lit : normal);
}

}  // namespace

void HighlightLink(int entry, bool on) {
  const PageLinkTable& links = PageLinks();
  if (entry < 1 || entry > links.count) return;
  const DrawPageScope visiblePage(0);
  HideCursor();
  auto [first, last] = ChainOf(entry);
  // Cut to the table, since a role on its first or last entry could reach to 0 or past count.
  for (int k = std::max(first, 1); k <= std::min(last, links.count); ++k) {
    const PageLink& link = links.entries[k - 1];
    if (link.button)
      Recolour(link, kButtonColours, on);
    else
      Recolour(link, kTextLinkColours, on);
  }
  ReleaseCursor();
  ShowCursor();
}
