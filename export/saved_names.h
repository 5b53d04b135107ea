// The names a save gives its files, made from the IssueName and
// FileStem, the article's number as three digits (nnn) and the section
// saved, and the article's title as the files describe it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "007" for article 7.
std::string ArticleDigits(uint16_t article);

// IssueName.nnn: a whole article, the magazine's own format, or an article
// without labels.
std::string ArticleFileName(uint16_t article);
// FileStem, the section number, ".nnn": a section saved as text.
std::string SectionFileName(uint16_t article, int section);
// nnn_k.lbm: the k-th picture met in the saved lines.
std::string PictureFileName(uint16_t article, int picture);
// FileStem, nnn, ".lbm": a picture-only article.
std::string PictureArticleFileName(uint16_t article);

// The lines the article's labels point at, in the LabelTable's order.
std::vector<uint16_t> ArticleLabelLines(uint16_t article);

// The section whose range starts at viewFirst, counted among the article's
// labels from 1; 0 for the opening view of an article whose first label is
// not on line 1 (or that starts at no label).
int SectionNumber(uint16_t article, uint16_t viewFirst);

// The article's title without the spaces that centre it in the list.
std::string SavedTitle(uint16_t article);

// Whether a file may be saved under name (SafeFileName); when not, the
// refusal box in colour 68, and the caller writes nothing.
bool SavedNameAllowed(std::string_view name);
