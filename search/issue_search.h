// The issue-wide search of the contents screen: a panel slides up from
// below the screen, takes the text, scans every article with its progress
// shown, and the articles that hold the text become a section of their
// own, S + 1, which the contents screen then lists.
#pragma once

#include <cstdint>
#include <string>

// The panel from F7, the bottom bar's button 3 or the pending command 1.
void SearchIssue();

// What a scan over the issue's articles found.
struct IssueSearchResult {
  uint16_t hits = 0;
  // The articles reached, less the empty ones: an aborted scan counts the
  // article it loaded but did not search.
  uint16_t reviewed = 0;
};

// The scan of the open panel for `text`: each article loaded in turn with
// the panel's progress bar and counters drawn for it, until the last, a
// key held or the panel's button (the hits so far stay), or the hit that
// fills ArticleOrder's last position. Articles of 2 or 6 bytes hold no
// text and are not searched. Hits become the results section with its
// title, and the text lastSearchText.
IssueSearchResult ScanIssue(const std::string& text);
