/*
 * Turns the unscrambled header window into a ContentHeader in two passes. ParseLines reads the
 * lines in their fixed order through HeaderParser, checking each count before it sizes a vector;
 * CheckAreas then compares the positions the header gives with the length of the block. A failing
 * read or check sets the error text and returns false, so calls can be chained with || and the
 * first fault is the one reported. After success, neighbouring offsets can be subtracted and the
 * derived positions added in 32 bits without wrapping.
 */
#include "content/content_header.h"

#include "content/content_layout.h"
#include "content/line_reader.h"

namespace {

const std::string kRefusal = "Hib\xA0s tartalomjegyz\x82k: ";

std::string Numbered(const char* what, uint32_t n) {
  return std::string(what) + " (" + std::to_string(n) + ". ";
}

// Reads the header's lines in order, stopping at the first fault.
class HeaderParser {
 public:
  HeaderParser(std::span<const uint8_t> window, std::string& error)
      : lines_(window), error_(error) {}

  // An overlong line is cut to width, not refused; only a missing line fails.
  bool Text(std::string& field, uint32_t width) {
    if (!lines_.ReadLine(field)) return RunOut();
    if (field.size() > width) field.resize(width);
    return true;
  }

  bool Number32(uint32_t& value) {
    std::string line;
    // Taken before the read, so that the message names the line being read and not the one after
    // it.
    uint32_t lineNumber = lines_.LineNumber();
    if (!lines_.ReadLine(line)) return RunOut();
    if (ParseDecimal(line, value)) return true;
    return Refuse(Numbered("hib\xA0s sz\xA0m", lineNumber) + "sor).");
  }

  bool Number16(uint16_t& value) {
    uint32_t wide = 0;
    if (!Number32(wide)) return false;
    value = static_cast<uint16_t>(wide);
    return true;
  }

  bool Refuse(const std::string& detail) {
    error_ = kRefusal + detail;
    return false;
  }

  uint32_t Position() const { return lines_.Position(); }

 private:
  bool RunOut() {
    return Refuse("hi\xA0nyos, vagy nem f\x82r el az els\x93 60000 b\xA0jtban.");
  }

  LineReader lines_;
  std::string& error_;
};

bool ParseLines(HeaderParser& p, ContentHeader& h) {
  if (!p.Text(h.IssueName, kIssueNameChars) || !p.Text(h.FileStem, kFileStemChars) ||
      !p.Number16(h.SectionListWidth) || !p.Number16(h.ArticleListWidth) ||
      !p.Number16(h.CentreTitles) || !p.Text(h.IssueCaption, kIssueCaptionChars))
    return false;
  if (h.SectionListWidth > kMaxListWidth)
    return p.Refuse("t\xA3l sz\x82les rovatlista (legfeljebb 73).");
  if (h.ArticleListWidth > kMaxArticleListWidth)
    return p.Refuse("t\xA3l sz\x82les cikklista (legfeljebb " +
                    std::to_string(kMaxArticleListWidth) + ").");

  uint16_t count = 0;
  if (!p.Number16(count)) return false;
  if (count > kMaxMusicEntries)
    return p.Refuse("t\xA3l sok t\x82tel a zenemen\x81" "ben (legfeljebb 10).");
  h.MusicTitles.assign(count, {});
  for (std::string& title : h.MusicTitles)
    if (!p.Text(title, kMusicTitleChars)) return false;

  if (!p.Number16(count)) return false;
  if (count > kMaxSections) return p.Refuse("t\xA3l sok rovat (legfeljebb 98).");
  h.Sections.assign(count, {});
  // Equal neighbours are allowed and mean an empty section: first articles 1, 5, 5 and an end of 9
  // give sections of 4, 0 and 4 articles.
  uint16_t previous = 1;
  for (uint32_t k = 1; k <= count; ++k) {
    Section& section = h.Sections[k - 1];
    if (!p.Text(section.title, kTitleChars) || !p.Number16(section.firstArticle)) return false;
    if (section.firstArticle < previous || (k == 1 && section.firstArticle != 1))
      return p.Refuse(Numbered("hib\xA0s els\x93 cikk", k) + "rovat).");
    previous = section.firstArticle;
  }
  uint16_t articlesEnd = 1;  // firstArticle[S+1] = A + 1
  if (!p.Number16(articlesEnd)) return false;
  // previous is at least 1, so an end of 0 is refused here and articlesEnd - 1 below cannot go
  // negative. With no sections there can be no articles.
  if (articlesEnd < previous || (count == 0 && articlesEnd != 1))
    return p.Refuse("hib\xA0s a cikkek sz\xA0ma.");
  if (articlesEnd - 1 > kMaxArticles) return p.Refuse("t\xA3l sok cikk (legfeljebb 399).");

  h.Articles.assign(articlesEnd - 1, {});
  uint32_t offset = 0;
  for (uint32_t k = 1; k <= h.Articles.size(); ++k) {
    ArticleEntry& article = h.Articles[k - 1];
    if (!p.Text(article.title, kTitleChars) || !p.Number32(article.articleOffset)) return false;
    if (article.articleOffset < offset)
      return p.Refuse(Numbered("hib\xA0s cikkhely", k) + "cikk).");
    offset = article.articleOffset;
  }
  if (!p.Number32(h.textsEnd)) return false;
  if (h.textsEnd < offset) return p.Refuse("hib\xA0s a cikkek v\x82ge.");

  if (!p.Number16(count)) return false;
  if (count > kMaxFiles)
    return p.Refuse("t\xA3l sok be\x82p\xA1tett file (legfeljebb 299).");
  // One entry more than files: the last is the end of file F, so fileOffset.back() in CheckAreas
  // is the end of all files and exists even when there are none.
  h.fileOffset.assign(count + 1u, 0);
  offset = 0;
  for (uint32_t n = 1; n <= h.fileOffset.size(); ++n) {
    if (!p.Number32(h.fileOffset[n - 1])) return false;
    if (h.fileOffset[n - 1] < offset) return p.Refuse(Numbered("hib\xA0s file-hely", n) + "file).");
    offset = h.fileOffset[n - 1];
  }
  return p.Number16(h.TextBase);
}

// The areas behind the header, in file order, must lie in the block.
bool CheckAreas(HeaderParser& p, const ContentHeader& h, uint32_t windowBytes,
                uint32_t blockBytes) {
  if (h.TextBase < h.headerBytes || h.TextBase > windowBytes)
    return p.Refuse("hib\xA0s a cikkek kezd\x93" "c\xA1me.");
  // Summed in 64 bits: a TextBase of 100 with a textsEnd of 4,294,967,295 would wrap to 99 in 32
  // bits and pass the check.
  uint64_t texts = uint64_t{h.TextBase} + h.textsEnd;
  if (texts > blockBytes) return p.Refuse("a cikkek t\xA3lny\xA3lnak a file v\x82g\x82n.");
  if (texts + kPaletteBytes > blockBytes)
    return p.Refuse("a paletta t\xA3lny\xA3lik a file v\x82g\x82n.");
  if (texts + kPaletteBytes + kCursorBytes > blockBytes)
    return p.Refuse("az eg\x82rkurzorok t\xA3lny\xA3lnak a file v\x82g\x82n.");
  if (texts + kPaletteBytes + kCursorBytes + h.fileOffset.back() > blockBytes)
    return p.Refuse("a be\x82p\xA1tett file-ok t\xA3lny\xA3lnak a file v\x82g\x82n.");
  return true;
}

}  // namespace

// With TextBase 2,000 and textsEnd 100,000 the palette starts at 102,000, the cursors at 102,768
// and the files at 106,656.
uint32_t ContentHeader::CursorsStart() const { return PaletteStart() + kPaletteBytes; }
uint32_t ContentHeader::FilesBase() const { return CursorsStart() + kCursorBytes; }

bool ParseContentHeader(std::span<const uint8_t> window, uint32_t blockBytes,
                        ContentHeader& header, std::string& error) {
  // Filled line by line, so after a refusal it may hold a partial header; use it only when the
  // answer is true.
  header = {};
  HeaderParser parser(window, error);
  if (!ParseLines(parser, header)) return false;
  // Must be set before CheckAreas, which compares TextBase with it.
  header.headerBytes = parser.Position();
  return CheckAreas(parser, header, static_cast<uint32_t>(window.size()), blockBytes);
}
