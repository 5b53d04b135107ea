// Text articles in their stored form: what is wrapped, what passes as it
// stands, label lines, blank lines, and the background and ColumnMark on
// the first displayed line of the article and of each labelled part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/tavpack/article_text.h"

namespace {

std::vector<std::string> Stored(const std::string& source, ArticleLayout layout) {
  ArticleText text;
  SourceError error;
  EXPECT_TRUE(ConvertTextArticle(source, layout, text, error)) << error.message;
  std::string bytes(text.bytes.begin(), text.bytes.end());
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(text.sourceLines.size(), lines.size());
  return lines;
}

TEST(TavpackArticle, StoredLines) {
  const std::string plain =
      "\x9D"
      "000800";
  struct Case {
    std::string name;
    std::string source;
    ArticleLayout layout;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"paragraphs, blank lines and a label",
       "Egy  két\r\nhárom\n\n\n#cimke  \nnégy\n",
       {1, 0},
       {plain + "Egy k\x82t h\xA0rom", "", "", "#cimke", plain + "n\x82gy"}},
      {"lines that begin with markup pass as they stand",
       "{@title1}Cím\n{@pre}  kézzel   tördelve\n{@Y}sárga sor\nbekezdés {@Y}színnel\n",
       {1, 0},
       {"\x1D"
        "1C\xA1m",
        "  k\x82zzel   t\x94rdelve", "\x7FYs\xA0rga sor", plain + "bekezd\x82s \x7FYsz\xA1nnel"}},
      {"a command alone joins the next word", "a {@I} b {@i}\n", {1, 0}, {plain + "a \x7FIb\x7Fi"}},
      {"background on the article's and each part's first line",
       "\n#resz\nszöveg\n",
       {1, 30},
       {plain + "\x02"
                "030",
        "#resz",
        plain + "sz\x94veg\x02"
                "030"}},
      {"two columns mark every part's first line",
       "{@title1}Cím\nelső\n#resz\nmásik\n",
       {2, 0},
       {"\x1D"
        "1C\xA1m\x13",
        plain + "els\x93", "#resz", plain + "m\xA0sik\x13"}},
      {"a line carrying its own trailer keeps it",
       "{@pre}kézi{@x02}044\n",
       {2, 30},
       {"k\x82zi\x02"
        "044"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Stored(c.source, c.layout), c.lines) << c.name;
}

// A line that passes as it stands must end within its column of 600
// pixels as the reader draws it: title glyphs are 16 pixels wide, 10 or 12
// apart, while link captions are drawn in the body font on any line.
TEST(TavpackArticle, PassedLinesFitTheirColumnAsTheReaderDrawsThem) {
  const std::string titleLetters(59, 'T');
  struct Case {
    const char* what;
    std::string source;
    std::string refusal;  // empty: the line fits
  };
  const Case cases[] = {
      {"75 cells", "{@pre}" + std::string(75, 'p'), ""},
      {"76 cells", "{@pre}" + std::string(76, 'p'), "reaches 608 pixels"},
      {"59 title letters", "{@title1}" + titleLetters, ""},
      {"60 title letters", "{@title1}" + titleLetters + "T", "reaches 606 pixels"},
      {"59 title letters and a caption letter", "{@title1}" + titleLetters + "{_x\\cel}}", ""},
  };
  for (const Case& c : cases) {
    ArticleText text;
    SourceError error;
    EXPECT_EQ(ConvertTextArticle(c.source + "\n", {1, 0}, text, error), c.refusal.empty())
        << c.what << ": " << error.message;
    if (!c.refusal.empty()) {
      EXPECT_NE(error.message.find(c.refusal), std::string::npos)
          << c.what << ": " << error.message;
    }
  }
}

TEST(TavpackArticle, FaultsNameLineAndColumn) {
  struct Case {
    std::string source;
    int line;
    int column;
    std::string message;
  };
  const Case cases[] = {
      {"jó\n\nrossz ™ jel\n", 3, 7, "U+2122"},
      {"{@pre}ab{@q}\n", 1, 9, "unknown markup"},
      {"egy {{nyitott\\cel szöveg\n", 1, 0, "not closed"},
      {"egy {{cél nélkül}} szöveg\n", 1, 0, "needs '\\'"},
  };
  for (const Case& c : cases) {
    ArticleText text;
    SourceError error;
    EXPECT_FALSE(ConvertTextArticle(c.source, {1, 0}, text, error)) << c.source;
    EXPECT_EQ(error.line, c.line) << c.source;
    EXPECT_EQ(error.column, c.column) << c.source;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

}  // namespace
