// The ContentHeader (the issue's table of contents) as its lines stand,
// parsed from the unscrambled first bytes of a ContentBlock, and the checks
// that refuse a header the reader could not use safely. The reader's loader
// and the builder's list/unpack share this one parser.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// How many characters each text field keeps.
constexpr uint32_t kIssueNameChars = 80;
constexpr uint32_t kFileStemChars = 80;
constexpr uint32_t kIssueCaptionChars = 50;
constexpr uint32_t kMusicTitleChars = 60;
constexpr uint32_t kTitleChars = 40;   // section and article titles

// The widest lists the contents screen can place: the section list box is
// width x 8 + 16 pixels wide from x = 36; the article list's background is
// kept as two images of (46 + 8 x width) x 165 + 4 and x 159 + 4 bytes, of
// which 61,000 and 60,000 bytes are stored (ui/background_picture.cpp).
constexpr uint16_t kMaxListWidth = 73;
constexpr uint16_t kMaxArticleListWidth = 40;

struct Section {
  std::string title;           // as stored: 0xFA and 0xF9 not yet converted
  uint16_t firstArticle = 1;
};

struct ArticleEntry {
  std::string title;           // as stored: not centred
  uint32_t articleOffset = 0;  // relative to TextBase
};

// Every field of the header, text fields cut to their widths. Counts are
// the vector sizes: M = MusicTitles.size(), S = Sections.size(),
// A = Articles.size(), F = fileOffset.size() - 1; firstArticle[S+1] is
// A + 1.
struct ContentHeader {
  std::string IssueName;
  std::string FileStem;
  uint16_t SectionListWidth = 0;
  uint16_t ArticleListWidth = 0;
  uint16_t CentreTitles = 0;
  std::string IssueCaption;
  std::vector<std::string> MusicTitles;
  std::vector<Section> Sections;       // section k is Sections[k - 1]
  std::vector<ArticleEntry> Articles;  // article k is Articles[k - 1]
  uint32_t textsEnd = 0;               // articleOffset[A+1]
  std::vector<uint32_t> fileOffset;    // fileOffset[1] ... fileOffset[F+1]
  uint16_t TextBase = 0;
  uint32_t headerBytes = 0;  // bytes taken by the header lines

  // Derived positions in the ContentBlock (valid after a successful parse).
  uint32_t PaletteStart() const { return TextBase + textsEnd; }
  uint32_t CursorsStart() const;
  uint32_t FilesBase() const;
  uint32_t FileCount() const {
    return fileOffset.empty() ? 0 : static_cast<uint32_t>(fileOffset.size()) - 1;
  }
};

// Parses the header from window, the first bytes of the ContentBlock after
// unscrambling (the reader passes its 60,000-byte HeaderWindow; the header
// must lie within the window), and checks it against the ContentBlock's
// length blockBytes. On refusal answers false with error set to a one-line
// Hungarian message (code-page bytes) that names what is wrong, such as
// "Hib\xA0s tartalomjegyz\x82k: t\xA3l sok rovat (legfeljebb 98)." Refused:
// more than 10 music entries, 98 sections, 399 articles or 299 files; a
// header that ends before its counts are satisfied; a number line that is
// not digits with an optional sign; list widths beyond kMaxListWidth;
// firstArticle values that do not tile the articles 1 ... A (the first is
// 1, none goes backwards); article or file offsets that run backwards;
// TextBase before the end of the header lines or beyond the window; texts,
// palette, cursors or files that run past blockBytes.
bool ParseContentHeader(std::span<const uint8_t> window, uint32_t blockBytes,
                        ContentHeader& header, std::string& error);
