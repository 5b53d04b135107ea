// Saving the current text (loaded by the caller) as a file. The reader does
// not offer it: it shows the not-available notice.
#pragma once

void SaveArticle();
