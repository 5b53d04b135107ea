#include "export/article_save.h"

#include "ui/not_available.h"

void SaveArticle(bool) { ShowNotAvailable(); }
