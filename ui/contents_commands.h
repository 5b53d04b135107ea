// The contents screen's commands that the main loop carries out: the
// bottom-bar rule, turning the article-list pages and opening a section.
// Those that change the page answer whether they did, so that the caller
// brings the bottom bar up to date.
#pragma once

#include <cstdint>
#include <string>

// Every button enabled except 5 and 9, and 6 on the first article-list
// page, 7 on the last.
void ApplyButtonRule();

// Pages of the current section's article list.
int16_t CurrentListPages();

// Shows page `page` of the article list when it differs from the page on
// screen: the head line with its counter, the list background and the
// list, the focused list's highlight drawn anew. Answers whether the page
// changed.
bool ShowListPage(int16_t page);

// The first and the last page (commands 26 and 27): the first title
// selected (heading rows passed over), or the 15th after a request for the
// previous page. Answers whether the page changed.
bool ShowEndPage(bool last);

// A request of the list widget or of buttons 6 and 7 for the previous or
// the next page, with the article list focused: the previous page starts
// at its 15th title (at its first after Page Up or button 6), the next one
// at its first. The request is served either way; answers whether the
// page changed.
bool TurnListPage();

// Opens section `section` in the article list at its first page, which
// ends the issue-wide search's hold on the list.
void OpenSection(int16_t section);

// The issue-wide search found `text`: its results, section S + 1, are shown
// at their first page with the focus on their first title, and the list
// keeps to them (lastSearchText) until another section is opened.
void OpenSearchResults(const std::string& text);
