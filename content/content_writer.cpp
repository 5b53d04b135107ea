/*
 * Builds a ContentBlock from an issue's parts, joins it to the reader binary with the trailer, and
 * takes a finished file apart again. WriteContentBlock checks the fields, writes the header lines
 * with offsets worked out from the sizes of the texts and files, appends the data areas in the
 * order the reader's positions expect, and finally parses its own result. ReadIssueContents goes
 * the other way: LocateContentBlock finds the block by the trailer, and the parsed offsets cut it
 * into texts, palette, cursors and files.
 */
#include "content/content_writer.h"

#include <algorithm>

#include "content/content_header.h"
#include "content/issue_file.h"

namespace {

const std::string kRefusal = "Hib\xA0s tartalomjegyz\x82k: ";

std::string Nth(const char* what, size_t n) {
  return std::string(what) + " (" + std::to_string(n) + ".)";
}

// A text field must survive the line reader as it is.
bool CheckText(const std::string& text, uint32_t width, const std::string& field,
               std::string& error) {
  // The parser would cut a longer field without a message, and a line break inside one would shift
  // every line after it.
  if (text.empty())
    error = kRefusal + field + ": \x81res.";
  else if (text.size() > width)
    error = kRefusal + field + ": hosszabb " + std::to_string(width) + " karaktern\x82l.";
  else if (text.find_first_of("\r\n") != std::string::npos)
    error = kRefusal + field + ": sorv\x82ge-jelet tartalmaz.";
  else
    return true;
  return false;
}

bool CheckFields(const IssueContents& c, std::string& error) {
  const ContentHeader& h = c.header;
  if (h.MusicTitles.size() > kMaxMusicEntries) {
    error = kRefusal + "t\xA3l sok t\x82tel a zenemen\x81" "ben (legfeljebb 10).";
    return false;
  }
  if (h.Sections.size() > kMaxSections) {
    error = kRefusal + "t\xA3l sok rovat (legfeljebb 98).";
    return false;
  }
  if (h.Articles.size() > kMaxArticles) {
    error = kRefusal + "t\xA3l sok cikk (legfeljebb 399).";
    return false;
  }
  if (c.files.size() > kMaxFiles) {
    error = kRefusal + "t\xA3l sok be\x82p\xA1tett file (legfeljebb 299).";
    return false;
  }
  // Every title needs its text, and every text its title.
  if (h.Articles.size() != c.texts.size()) {
    error = kRefusal + "hib\xA0s a cikkek sz\xA0ma.";
    return false;
  }
  if (!CheckText(h.IssueName, kIssueNameChars, "IssueName", error) ||
      !CheckText(h.FileStem, kFileStemChars, "FileStem", error) ||
      !CheckText(h.IssueCaption, kIssueCaptionChars, "IssueCaption", error))
    return false;
  for (size_t i = 0; i < h.MusicTitles.size(); ++i)
    if (!CheckText(h.MusicTitles[i], kMusicTitleChars, Nth("zenec\xA1m", i + 1), error))
      return false;
  for (size_t i = 0; i < h.Sections.size(); ++i)
    if (!CheckText(h.Sections[i].title, kTitleChars, Nth("rovatc\xA1m", i + 1), error))
      return false;
  for (size_t i = 0; i < h.Articles.size(); ++i)
    if (!CheckText(h.Articles[i].title, kTitleChars, Nth("cikkc\xA1m", i + 1), error)) return false;
  return true;
}

void AddLine(std::string& header, const std::string& line) { header += line + "\r\n"; }
void AddNumber(std::string& header, uint64_t value) { AddLine(header, std::to_string(value)); }

// TextBase is the header's last line and counts its own digits: the
// smallest value that equals the header's length once it is written.
std::string CloseHeader(std::string header) {
  // Starts from one digit and the line end, then grows. A header of 996 bytes tries 999, 1001 and
  // 1002; 996 + 4 + 2 = 1002 settles it. The length never shrinks as the number grows, so the loop
  // stops at the smallest fit.
  size_t textBase = header.size() + 3;
  for (;;) {
    size_t length = header.size() + std::to_string(textBase).size() + 2;
    if (length == textBase) break;
    textBase = length;
  }
  AddNumber(header, textBase);
  return header;
}

void Append(std::vector<uint8_t>& block, std::span<const uint8_t> bytes) {
  block.insert(block.end(), bytes.begin(), bytes.end());
}

}  // namespace

bool WriteContentBlock(const IssueContents& c, std::vector<uint8_t>& block, std::string& error) {
  block.clear();
  if (!CheckFields(c, error)) return false;

  const ContentHeader& h = c.header;
  std::string header;
  AddLine(header, h.IssueName);
  AddLine(header, h.FileStem);
  AddNumber(header, h.SectionListWidth);
  AddNumber(header, h.ArticleListWidth);
  AddNumber(header, h.CentreTitles);
  AddLine(header, h.IssueCaption);
  AddNumber(header, h.MusicTitles.size());
  for (const std::string& title : h.MusicTitles) AddLine(header, title);
  AddNumber(header, h.Sections.size());
  for (const Section& section : h.Sections) {
    AddLine(header, section.title);
    AddNumber(header, section.firstArticle);
  }
  // The parser reads this as the first article of section S + 1, hence the 1 added.
  AddNumber(header, h.Articles.size() + 1);
  // Offsets are rebuilt from the text sizes; the articleOffset values passed in are not used.
  // Texts of 500 and 300 bytes give 0, 500 and a textsEnd of 800.
  uint64_t offset = 0;
  for (size_t k = 0; k < h.Articles.size(); ++k) {
    AddLine(header, h.Articles[k].title);
    AddNumber(header, offset);
    offset += c.texts[k].size();
  }
  AddNumber(header, offset);
  uint64_t textsEnd = offset;
  AddNumber(header, c.files.size());
  offset = 0;
  AddNumber(header, offset);
  for (const std::vector<uint8_t>& file : c.files) AddNumber(header, offset += file.size());
  // The sum is held in 64 bits, with the whole window allowed for the header, so that the 32-bit
  // casts and offsets hold.
  if (textsEnd + offset + kHeaderWindowBytes + kPaletteBytes + kCursorBytes > UINT32_MAX) {
    error = kRefusal + "t\xA3l nagy lapsz\xA0m.";
    return false;
  }
  header = CloseHeader(header);

  block.assign(header.begin(), header.end());
  for (const std::vector<uint8_t>& text : c.texts) Append(block, text);
  // Only the header and texts are in the block at this point. The palette, cursors and files are
  // stored plain, so they must be appended after this.
  ScrambleBytes(block);
  Append(block, c.palette);
  Append(block, c.cursors);
  for (const std::vector<uint8_t>& file : c.files) Append(block, file);
  // The reader fetches a full window and refuses a shorter block. The zeros lie behind the last
  // file, where no offset leads.
  if (block.size() < kHeaderWindowBytes) block.resize(kHeaderWindowBytes, 0);

  // Whatever the reader would refuse is refused here, by the reader's parser.
  std::vector<uint8_t> window(block.begin(), block.begin() + kHeaderWindowBytes);
  // Works on a copy; the block itself must stay scrambled.
  ScrambleBytes(window);
  ContentHeader parsed;
  if (!ParseContentHeader(window, static_cast<uint32_t>(block.size()), parsed, error)) {
    block.clear();
    return false;
  }
  return true;
}

// The block starts right behind the binary, so the binary's length is the ContentOffset: 300,000
// bytes of binary and a 60,000-byte block give offset 300,000 and a file of 360,012.
std::vector<uint8_t> WriteIssueFile(std::span<const uint8_t> readerBinary,
                                    std::span<const uint8_t> block) {
  std::vector<uint8_t> file(readerBinary.begin(), readerBinary.end());
  Append(file, block);
  Append(file, EncodeTrailer(static_cast<uint32_t>(readerBinary.size())));
  return file;
}

bool LocateContentBlock(std::span<const uint8_t> wholeFile, uint32_t& contentOffset,
                        std::span<const uint8_t>& block, std::string& error) {
  if (wholeFile.size() > UINT32_MAX) {
    error = kRefusal + "t\xA3l nagy lapsz\xA0m.";
    return false;
  }
  uint32_t size = static_cast<uint32_t>(wholeFile.size());
  std::span<const uint8_t> trailer;
  if (size >= kTrailerBytes) trailer = wholeFile.subspan(size - kTrailerBytes);
  uint32_t blockBytes = 0;
  if (!ContentBlockBounds(size, trailer, contentOffset, blockBytes, error)) return false;
  // A view into wholeFile, valid only as long as the caller's bytes are.
  block = wholeFile.subspan(contentOffset, blockBytes);
  return true;
}

bool ReadIssueContents(std::span<const uint8_t> wholeFile, IssueContents& c, std::string& error) {
  uint32_t contentOffset = 0;
  std::span<const uint8_t> block;
  if (!LocateContentBlock(wholeFile, contentOffset, block, error)) return false;
  if (block.size() < kHeaderWindowBytes) {
    error = kIssueReadFailure;
    return false;
  }
  std::vector<uint8_t> window(block.begin(), block.begin() + kHeaderWindowBytes);
  ScrambleBytes(window);
  ContentHeader h;
  if (!ParseContentHeader(window, static_cast<uint32_t>(block.size()), h, error)) return false;

  // Nothing is changed in the result until the parse has succeeded.
  c = {};
  for (size_t k = 0; k < h.Articles.size(); ++k) {
    uint32_t start = h.Articles[k].articleOffset;
    uint32_t end = k + 1 < h.Articles.size() ? h.Articles[k + 1].articleOffset : h.textsEnd;
    // CheckAreas has already held every range to the block, so these subspans stay within it.
    auto text = block.subspan(h.TextBase + start, end - start);
    c.texts.emplace_back(text.begin(), text.end());
    ScrambleBytes(c.texts.back());
  }
  std::copy_n(block.begin() + h.PaletteStart(), kPaletteBytes, c.palette.begin());
  std::copy_n(block.begin() + h.CursorsStart(), kCursorBytes, c.cursors.begin());
  for (uint32_t n = 1; n <= h.FileCount(); ++n) {
    auto file =
        block.subspan(h.FilesBase() + h.fileOffset[n - 1], h.fileOffset[n] - h.fileOffset[n - 1]);
    c.files.emplace_back(file.begin(), file.end());
  }
  // Moved last, because the loops above still read offsets from it.
  c.header = std::move(h);
  return true;
}
