// The issue-wide search of the contents screen and the find in the article
// on screen. The reader offers neither: both show the not-available notice.
#pragma once

void SearchIssue();
void FindInArticle();
