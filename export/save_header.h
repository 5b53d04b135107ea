// The frames of an article saved as text: the header box that opens the
// file (the magazine, the issue, the article, the format and the range
// saved) and the box that marks where a label's section begins, drawn with
// the code page's box characters.
#pragma once

#include <string>
#include <string_view>

// The width of the header box's text lines between the two frame bytes.
constexpr size_t kHeaderBoxText = 40;

// The header's closing notice.
constexpr std::string_view kSaveNotice = "A sz\x94veget a lemez\xA3js\xA0gb\xA2l mentett\x82k ki.";
static_assert(kSaveNotice.size() == kHeaderBoxText);

// The ten lines of the header box, each ended by CR LF: caption and title
// padded (or cut) to 40 characters; the range line says "Teljes cikk" for
// the whole article, else "Linkelt szövegrész".
std::string SaveHeaderBox(std::string_view caption, std::string_view title, bool wholeArticle);

// The three lines (with CR LF) of the box of the n-th label: as wide as the
// number needs, one 0xC4 more in the top and bottom line for each digit
// beyond the first.
std::string LabelBox(int number);
