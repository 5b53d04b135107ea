// Where tavpack may divide a word between two lines: the Hungarian
// patterns with the letters some divisions change, at least two letters
// left on the line and three for the next, the hyphens a word has, and
// the soft hyphens of the source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/source_text.h"
#include "tools/tavpack/word_breaks.h"

namespace {

// The word of source with its divisions written in: '=' where the line
// would end with an added hyphen, '|' where it ends without one; the
// letters a division changes stand as the two lines show them.
std::string Divisions(const std::string& source, bool hyphenate = true) {
  ParagraphLine line;
  ConversionError conversion;
  EXPECT_TRUE(SourceToCodePage(source, line.bytes, line.marks, conversion)) << source;
  std::vector<WrapWord> words;
  SourceError error;
  EXPECT_TRUE(SplitWords({line}, words, error)) << source;
  EXPECT_EQ(words.size(), 1u) << source;
  if (words.size() != 1) return "";
  WrapWord& word = words.front();
  std::string problem;
  EXPECT_TRUE(FindWordBreaks(word, hyphenate, problem)) << problem;
  std::string shown;
  size_t at = 0;
  for (const WordBreak& division : word.breaks) {
    shown += word.bytes.substr(at, division.headEnd - at);
    if (division.addsHyphen)
      shown += division.lineEnd.substr(0, division.lineEnd.size() - 1) + "=";
    else
      shown += division.lineEnd + "|";
    shown += division.nextStart;
    at = division.tailStart;
  }
  return CodePageToSource(shown + word.bytes.substr(at), false);
}

TEST(TavpackHyphenation, DividesHungarianWords) {
  struct Case {
    std::string word;
    std::string divided;
  };
  const Case cases[] = {
      {"következményei", "kö=vet=kez=mé=nyei"},
      {"elméletben", "el=mé=let=ben"},
      {"számítógép", "szá=mí=tó=gép"},
      {"meggyőződés", "meg=győ=ző=dés"},
      {"könyvtár", "könyv=tár"},
      // the doubled long consonants are written out in full at the division
      {"asszony", "asz=szony"},
      {"hosszabbítóval", "hosz=szab=bí=tó=val"},
      {"kulccsal", "kulcs=csal"},
      {"eddzük", "edz=dzük"},
      {"Asszony", "Asz=szony"},
      {"ÖSSZEG", "ÖSZ=SZEG"},
      // two letters stay, three go
      {"ember", "em=ber"},
      {"nyerte", "nyerte"},
      {"idő", "idő"},
      {"e-mail", "e-mail"},
      // punctuation and markup around the letters
      {"(szöveg),", "(szö=veg),"},
      {"{@Y}asszony{@N}", "{@Y}asz=szony{@N}"},
      // a word's own hyphen, and numbers, which are not divided
      {"Pascal-tanfolyam", "Pas=cal-|tan=fo=lyam"},
      {"400-as", "400-as"},
      {"1998-ban", "1998-ban"},
  };
  for (const Case& c : cases) EXPECT_EQ(Divisions(c.word), c.divided) << c.word;
}

TEST(TavpackHyphenation, SoftHyphensAreTheOnlyDivisionsOfTheirWord) {
  struct Case {
    std::string word;
    bool hyphenate;
    std::string divided;
  };
  const Case cases[] = {
      {"tükör{@-}fúrógép", true, "tükör=fúrógép"},
      {"tükör\u00ADfúró\u00ADgép", true, "tükör=fúró=gép"},
      {"tükörfúrógép", false, "tükörfúrógép"},
      {"tükör{@-}fúrógép", false, "tükör=fúrógép"},
      // however few letters it leaves, and without a second hyphen
      {"a{@-}lomb", true, "a=lomb"},
      {"Pascal-{@-}tanfolyam", true, "Pascal-|tanfolyam"},
      // at either end of a word: kept whole
      {"{@-}szó{@-}", true, "szó"},
      {"{@F3}{@-}!szöveg{@F1}", true, "{@F3}!szöveg{@F1}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Divisions(c.word, c.hyphenate), c.divided) << c.word << " " << c.hyphenate;
}

}  // namespace
