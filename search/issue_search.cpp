#include "search/issue_search.h"

#include "ui/not_available.h"

void SearchIssue() { ShowNotAvailable(); }
void FindInArticle() { ShowNotAvailable(); }
