// The articles' pages as the reader lays them out: every section the
// reader opens (an article's opening view and the part of each label, as
// the hypertext database makes them) cut into screens of 21 lines, or of
// two pages side by side in two columns, and the first 21 lines of every
// label that a link shows as a pop-up, each line walked by the reader's own
// walker. Reported, naming the article's file and source line, is what the
// reader would stop on or show badly:
// - a link still open where its screen or pop-up ends (the reader stops
//   with "Véget ért az oldal…"), and in two columns one that runs from a
//   page into the next where a later screen starts with that next page (its
//   rest is then drawn as text);
// - a link open over more than three lines (the reader stops);
// - a screen whose pictures and initial letters need more than the 64
//   palette entries the reader lends them in turn (earlier pictures would
//   change colour), and a picture on a page that is missing, too short or
//   all black, on which the reader stops;
// - a line longer than tavpack lays out (some 64,000 bytes).
// A title line whose letters run into what the next line of its column
// draws (see title_overhang.h) is a warning, whatever the checks.
// Picture-only articles are not text and are left alone.
#pragma once

#include <string>
#include <vector>

#include "content/issue_contents.h"
#include "tools/tavpack/article_text.h"
#include "tools/tavpack/reader_findings.h"

struct PagedArticle {
  const ArticleText* text;
  std::string path;  // as messages show it
};

// articles[k - 1] is article k of contents, whose files (the hypertext
// database and the pictures) are complete.
bool CheckArticlePages(const std::vector<PagedArticle>& articles, const IssueContents& contents,
                       ReaderFindings& findings, SourceError& error);
