// Following a link: a message, a pop-up, a saved file or a jump to a
// label; and the history steps of Back, which reopen what was left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The kinds of target that jump nowhere or not as a page: a "!" message, a
// "!!" pop-up, a file to save (0xFB), a full-screen picture (0xA8).
bool IsMessageTarget(std::string_view target);
bool IsPopupTarget(std::string_view target);
bool IsSaveTarget(std::string_view target);
bool IsPictureTarget(std::string_view target);

enum class Activation : uint8_t {
  Link,         // a link of the page, clicked or chosen with Enter
  StartLabel,   // a pending jump, a "#" picture description
  HistoryStep,  // Back to a label left earlier
};

// The opening view of the current article at `page` (a saved reading
// state without a label resumes at its saved page instead): the section's
// background (faded in), the page and its links.
void OpenArticle(uint16_t page);

// Follows target (of PageLinkTable entry `entry`, 0 for none). page: the
// page a history step returns to; a label jumped to while a saved reading
// state is resumed opens at its saved page. byEscOrSpace: the input was Esc
// or Space, which makes a missing label no error.
void ActivateLink(int entry, std::string target, Activation how, uint16_t page,
                  bool byEscOrSpace);

// Back one location; at depth 0 the viewer is left. prepareOnly: a link is
// being followed out of a pop-up, so the location under the pop-up becomes
// the current one again without drawing anything.
void GoBack(bool prepareOnly, bool byEscOrSpace);
