/*
 * Fills one file-level record, content, from the issue file at start-up and answers later lookups
 * out of it by number. LoadContent drives the load: the header window goes through the work buffer
 * into ParseContentHeader, TakeHeader reserves memory and stores the checked header, and the
 * palette and cursors are then found from that header's positions. Before a load and after
 * FreeContent the lookups answer as for an issue without sections or articles. Searches write into
 * the same record, behind the issue's own articles, and CopyFileCatalogue needs the header already
 * loaded.
 */
#include "content/content_block.h"

#include <algorithm>

#include "content/extended_store.h"
#include "content/heading_title.h"
#include "content/issue_file.h"
#include "content/shared_buffers.h"
#include "graphics/palette.h"
#include "input/cursors.h"
#include "input/disk_error_check.h"
#include "platform/console.h"
#include "platform/conventional_memory.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "settings/settings_file.h"

namespace {

constexpr int kMaxListedSections = 18;
constexpr int kFileCatalogueFile = 21;
constexpr int kFileCatalogueBlock = 12;
constexpr uint32_t kFileCatalogueOffset = 40000;
// The catalogue's readers fetch it rounded up to an even length with at
// least one byte more; that fetch must stay inside the block.
constexpr uint32_t kMaxFileCatalogueBytes = 65536 - kFileCatalogueOffset - 1;

// The table of contents as loaded, and what the reader derives from it.
struct ContentTables {
  ContentHeader header;
  std::array<uint16_t, kLastListPosition + 1> ArticleOrder{};
  std::string resultsTitle;  // section S + 1
  uint16_t resultsEnd = 0;   // firstArticle[S + 2]
  int16_t VisibleSections = 0;
  int16_t SectionListTop = 0;
};
ContentTables content;

// Being non-empty also marks that its conventional memory is reserved, which is how FreeContent
// knows to give it back.
std::vector<uint8_t> popUpLinks;
bool titleTableReserved = false;
const std::string kNoTitle;

// FreeContent is registered as the release for both reservations and goes by popUpLinks and
// titleTableReserved, so a caller must set the matching one right after this returns.
void Reserve(uint32_t bytes) {
  CheckConventionalMemory(bytes, false);
  if (!platform::ReserveConventional(bytes)) StopForConventionalMemory(false);
  platform::RegisterRelease(platform::ReleaseStage::IssueTables, "title table", &FreeContent);
}

// Reads the HeaderWindow: the first 60,000 bytes of the ContentBlock,
// unscrambled, in the work buffer.
std::span<const uint8_t> ReadHeaderWindow() {
  platform::File file;
  if (file.OpenRead(platform::IssueFilePath()) != 0) RefuseIssue(kIssueOpenFailure);
  // The window is the work buffer itself, not a copy, so it must be parsed before anything else
  // uses that buffer.
  std::span<uint8_t> window = WorkBuffer().first(kHeaderWindowBytes);
  // A block shorter than the window is refused before the read, which would otherwise run on past
  // the block's end.
  if (ContentBlockBytes() < kHeaderWindowBytes || file.Seek(ContentOffset()) != 0 ||
      file.ReadExact(window.data(), kHeaderWindowBytes) != 0)
    RefuseIssue(kIssueReadFailure);
  ScrambleBytes(window);
  file.Close();
  return window;
}

std::string ConvertedSectionTitle(std::string title) {
  for (char& c : title) {
    if (c == '\xFA') c = ' ';
    else if (c == '\xF9') c = '\x1A';
  }
  return title;
}

// Centres title's drawn text in an article list of width characters:
// round(width / 2) - round(length / 2) spaces, halves rounded away from
// zero, in front of the text and, for a heading, behind its "@"; never more
// than fit in 40 characters, so no picture of a heading is cut off.
std::string CentredTitle(const std::string& title, uint16_t width) {
  const bool heading = IsHeadingTitle(title);
  const size_t shown = heading ? SplitHeading(title).text.size() : title.size();
  // With width 35 and 10 characters shown this gives 18 - 5 = 13 spaces; adding 1 before halving
  // rounds an odd number up.
  int pad = (width + 1) / 2 - (static_cast<int>(shown) + 1) / 2;
  pad = std::min(pad, static_cast<int>(kTitleChars) - static_cast<int>(title.size()));
  if (pad <= 0) return title;
  std::string centred = title;
  centred.insert(heading ? 1 : 0, static_cast<size_t>(pad), ' ');
  return centred;
}

void TakeHeader(ContentHeader header) {
  Reserve(kPopUpLinkBufferBytes);
  popUpLinks.assign(kPopUpLinkBufferBytes, 0);
  Reserve(kArticleTitleTableBytes);
  titleTableReserved = true;

  content = {};
  const int sections = static_cast<int>(header.Sections.size());
  const int listed = std::max(0, sections - static_cast<int>(CurrentSettings().hiddenSections));
  content.VisibleSections = static_cast<int16_t>(std::min(listed, kMaxListedSections));
  // Ten pixels a row above a fixed bottom: 12 sections with 2 hidden list 10, from y = 146; the
  // full 18 start at 66.
  content.SectionListTop = static_cast<int16_t>(246 - 10 * content.VisibleSections);
  for (Section& section : header.Sections) section.title = ConvertedSectionTitle(section.title);
  if (header.CentreTitles == 1)
    for (ArticleEntry& article : header.Articles)
      article.title = CentredTitle(article.title, header.ArticleListWidth);
  content.header = std::move(header);
}

void LoadPalette(uint32_t position) {
  platform::ConsoleWrite("Loading Palette...");
  platform::File file;
  DiskErrorCheck(file.OpenRead(platform::IssueFilePath()));
  DiskErrorCheck(file.Seek(position));
  std::array<uint8_t, kPaletteBytes> palette;
  DiskErrorCheck(file.ReadExact(palette.data(), kPaletteBytes));
  file.Close();
  SetBasePalette(palette);
  platform::ConsoleWriteLine(" OK");
}

}  // namespace

void LoadContent() {
  FreeContent();
  platform::ConsoleWrite("Loading Content...");
  std::span<const uint8_t> window = ReadHeaderWindow();
  ContentHeader header;
  std::string error;
  if (!ParseContentHeader(window, ContentBlockBytes(), header, error)) RefuseIssue(error);
  TakeHeader(std::move(header));
  platform::ConsoleWriteLine(" OK");

  // Read from the stored header, so TakeHeader must come first. The cursors follow the palette's
  // 768 bytes directly.
  const uint32_t palette = ContentOffset() + Header().PaletteStart();
  LoadPalette(palette);
  if (!LoadCursors(palette + kPaletteBytes)) StopForConventionalMemory(false);
  // Until a search adds hits, position and article number are the same; positions beyond A stay 0
  // from TakeHeader's reset.
  for (uint16_t i = 1; i <= ArticleCount(); ++i) content.ArticleOrder[i] = i;
}

void FreeContent() {
  if (!popUpLinks.empty()) platform::ReleaseConventional(kPopUpLinkBufferBytes);
  if (titleTableReserved) platform::ReleaseConventional(kArticleTitleTableBytes);
  popUpLinks = {};
  titleTableReserved = false;
  content = {};
}

const ContentHeader& Header() { return content.header; }
uint16_t ArticleCount() { return static_cast<uint16_t>(content.header.Articles.size()); }
int16_t VisibleSections() { return content.VisibleSections; }
int16_t SectionListTop() { return content.SectionListTop; }

// The reference points into the loaded record: a reload, FreeContent or, for section S + 1, a new
// search changes or ends what it refers to.
const std::string& SectionTitle(int section) {
  const auto& sections = content.header.Sections;
  if (section >= 1 && section <= static_cast<int>(sections.size()))
    return sections[section - 1].title;
  if (section == static_cast<int>(sections.size()) + 1) return content.resultsTitle;
  return kNoTitle;
}

uint16_t FirstArticle(int section) {
  const auto& sections = content.header.Sections;
  const int count = static_cast<int>(sections.size());
  if (section >= 1 && section <= count) return sections[section - 1].firstArticle;
  // Makes FirstArticle(k + 1) the end of section k for the last real section too, without a
  // special case in the caller.
  if (section == count + 1) return static_cast<uint16_t>(ArticleCount() + 1);
  if (section == count + 2) return content.resultsEnd;
  return 0;
}

const std::string& ArticleTitle(int article) {
  if (article < 1 || article > ArticleCount()) return kNoTitle;
  return content.header.Articles[article - 1].title;
}

void SetArticleTitle(int article, const std::string& title) {
  if (article >= 1 && article <= ArticleCount())
    content.header.Articles[article - 1].title = title.substr(0, kTitleChars);
}

uint16_t ArticleAt(int position) {
  if (position < 0 || position > kLastListPosition) return 0;
  return content.ArticleOrder[position];
}

void SetSearchResults(const std::string& title, std::span<const uint16_t> hits) {
  // With A = 120 and five hits, the hits fill positions 121 to 125 and resultsEnd is 126, one past
  // the last. With A = 399 there is room for one hit.
  const int first = ArticleCount() + 1;
  const size_t room = static_cast<size_t>(std::max(0, kLastListPosition + 1 - first));
  hits = hits.first(std::min(hits.size(), room));
  // Clears the whole tail first, or a shorter result would leave hits of the last search behind
  // it.
  std::fill(content.ArticleOrder.begin() + first, content.ArticleOrder.end(), 0);
  std::copy(hits.begin(), hits.end(), content.ArticleOrder.begin() + first);
  content.ArticleOrder[0] = ArticleCount();
  content.resultsTitle = title.substr(0, kTitleChars);
  content.resultsEnd = static_cast<uint16_t>(first + hits.size());
}

IssueRange ArticleTextRange(int article) {
  if (article < 1 || article > ArticleCount()) return {};
  const ContentHeader& h = content.header;
  const uint32_t start = h.Articles[article - 1].articleOffset;
  // Each text ends where the next begins and the last at textsEnd; the parser refused offsets that
  // run backwards, so the subtraction cannot wrap.
  const uint32_t end = article < ArticleCount() ? h.Articles[article].articleOffset : h.textsEnd;
  return {ContentOffset() + h.TextBase + start, end - start};
}

bool EmbeddedFileRange(int file, IssueRange& range) {
  const ContentHeader& h = content.header;
  if (file < 1 || file > static_cast<int>(h.FileCount())) return false;
  const uint32_t start = h.fileOffset[file - 1];
  // Valid for the last file as well, because fileOffset has one entry more than there are files.
  const uint32_t end = h.fileOffset[file];
  if (start == end) return false;
  range = {ContentOffset() + h.FilesBase() + start, end - start};
  return true;
}

std::span<uint8_t> PopUpLinkBuffer() { return popUpLinks; }

void CopyFileCatalogue() {
  IssueRange catalogue;
  if (!EmbeddedFileRange(kFileCatalogueFile, catalogue)) return;
  // The limit is 25,535 bytes: with one byte more the fetch is 25,536 and ends exactly at the
  // block's 65,536.
  if (catalogue.length > kMaxFileCatalogueBytes)
    RefuseIssue("T\xA3l nagy a file-katal\xA2gus (legfeljebb " +
                std::to_string(kMaxFileCatalogueBytes) + " b\xA0jt).");
  platform::File file;
  std::span<uint8_t> buffer = WorkBuffer();
  DiskErrorCheck(file.OpenRead(platform::IssueFilePath()));
  DiskErrorCheck(file.Seek(catalogue.position));
  DiskErrorCheck(file.ReadExact(buffer.data(), catalogue.length));
  file.Close();
  uint16_t result = 0;
  StoreToBlock(kFileCatalogueBlock, buffer.data(), catalogue.length, kFileCatalogueOffset,
               result);
}
