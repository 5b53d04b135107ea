// Page breaks of a text article set the way a typesetter sets them. The
// reader cuts every part it opens (the article from its start, the part at
// each label) into pages of 21 lines, a page to a column; tavpack knows
// where those breaks fall and moves the ones that would break badly, by
// inserting blank lines before what has to go to the next page and
// dropping the blank lines that would open a page (but the first of a
// part). It keeps
// - a heading (a title line) on the page of at least two lines of its text;
// - at least two lines of a run of text (the lines between blank lines) on
//   either side of a break, and the part's last text line not alone on its
//   page;
// - a block marked in the source on one page;
// - a picture or an initial letter on the page of the rows it covers;
// - a link that runs over lines on one page.
// What cannot be kept (more than a page that must stay together) breaks
// where it falls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/tavpack/article_text.h"

// The pages of one part whose breaks moved.
struct BalancedPart {
  std::string label;       // the label the part opens at (code-page bytes); empty for the start
  std::vector<int> pages;  // 1-based within the part, ascending
};

// The rows of 16 pixels that picture n takes, rounded up; 0 when the
// issue has no such picture.
using PictureRows = std::function<int(int picture)>;

// Balances the pages of a text article (its blocks are kept up to date)
// and answers the parts it changed.
std::vector<BalancedPart> BalancePages(ArticleText& article, const PictureRows& pictureRows);
