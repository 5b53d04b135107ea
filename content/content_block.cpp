#include "content/content_block.h"

#include <algorithm>

#include "content/content_header.h"
#include "content/extended_store.h"
#include "content/heading_title.h"
#include "content/issue_file.h"
#include "input/cursors.h"
#include "input/disk_error_check.h"
#include "kernel/conventional_memory.h"
#include "kernel/shared_buffers.h"
#include "platform/console.h"
#include "platform/conventional_memory.h"
#include "platform/files.h"
#include "settings/settings_file.h"

std::string IssueName;
std::string FileStem;
uint16_t SectionListWidth = 0;
uint16_t ArticleListWidth = 0;
uint16_t CentreTitles = 0;
std::string IssueCaption;
uint16_t MusicEntryCount = 0;
uint16_t SectionCount = 0;
uint16_t ArticleCount = 0;
uint16_t FileCount = 0;
uint16_t TextBase = 0;
uint32_t FilesBase = 0;

std::array<std::string, 101> SectionTitles;
std::array<uint16_t, 101> firstArticle{};
std::vector<std::string> ArticleTitles;
std::array<uint32_t, 401> articleOffset{};
std::array<uint16_t, 401> ArticleOrder{};
std::array<uint32_t, 301> FileTable{};
std::array<std::string, 11> MusicTitles;
std::array<uint8_t, kPaletteBytes> BasePalette{};

int16_t VisibleSections = 0;
int16_t SectionListTop = 0;

namespace {

constexpr int kMaxListedSections = 18;
constexpr int kFileCatalogueFile = 21;
constexpr int kFileCatalogueBlock = 12;
constexpr uint32_t kFileCatalogueOffset = 40000;
// The catalogue's readers fetch it rounded up to an even length with at
// least one byte more; that fetch must stay inside the block.
constexpr uint32_t kMaxFileCatalogueBytes = 65536 - kFileCatalogueOffset - 1;

std::vector<uint8_t> popUpLinks;

void Reserve(uint32_t bytes) {
  CheckConventionalMemory(bytes, false);
  if (!platform::ReserveConventional(bytes)) StopForConventionalMemory(false);
}

// Reads the HeaderWindow: the first 60,000 bytes of the ContentBlock,
// unscrambled, in the work buffer.
std::span<const uint8_t> ReadHeaderWindow() {
  platform::File file;
  if (file.OpenRead(platform::IssueFilePath()) != 0) RefuseIssue(kIssueOpenFailure);
  std::span<uint8_t> window = WorkBuffer().first(kHeaderWindowBytes);
  if (ContentBlockBytes < kHeaderWindowBytes || file.Seek(ContentOffset) != 0 ||
      file.ReadExact(window.data(), kHeaderWindowBytes) != 0)
    RefuseIssue(kIssueReadFailure);
  ScrambleBytes(window);
  file.Close();
  return window;
}

std::string SectionTitle(std::string title) {
  for (char& c : title) {
    if (c == '\xFA') c = ' ';
    else if (c == '\xF9') c = '\x1A';
  }
  return title;
}

// Centres title's drawn text in the article list: round(width / 2) -
// round(length / 2) spaces, halves rounded away from zero, in front of the
// text and, for a heading, behind its "@"; never more than fit in 40
// characters, so no picture of a heading is cut off.
std::string CentredTitle(const std::string& title) {
  const bool heading = IsHeadingTitle(title);
  const size_t shown = heading ? SplitHeading(title).text.size() : title.size();
  int pad = (ArticleListWidth + 1) / 2 - (static_cast<int>(shown) + 1) / 2;
  pad = std::min(pad, static_cast<int>(kTitleChars) - static_cast<int>(title.size()));
  if (pad <= 0) return title;
  std::string centred = title;
  centred.insert(heading ? 1 : 0, static_cast<size_t>(pad), ' ');
  return centred;
}

void TakeHeader(const ContentHeader& h) {
  IssueName = h.issueName;
  FileStem = h.fileStem;
  SectionListWidth = h.sectionListWidth;
  ArticleListWidth = h.articleListWidth;
  CentreTitles = h.centreTitles;
  IssueCaption = h.issueCaption;
  MusicEntryCount = static_cast<uint16_t>(h.musicTitles.size());
  MusicTitles = {};
  std::copy(h.musicTitles.begin(), h.musicTitles.end(), MusicTitles.begin() + 1);

  Reserve(kPopUpLinkBufferBytes);
  popUpLinks.assign(kPopUpLinkBufferBytes, 0);
  Reserve(kArticleTitleTableBytes);
  ArticleTitles.assign(kArticleTitleTableBytes / (kTitleChars + 1) + 1, {});

  SectionCount = static_cast<uint16_t>(h.sections.size());
  int listed = std::max(0, SectionCount - static_cast<int>(settings.hiddenSections));
  VisibleSections = static_cast<int16_t>(std::min(listed, kMaxListedSections));
  SectionListTop = static_cast<int16_t>(246 - 10 * VisibleSections);
  SectionTitles = {};
  firstArticle = {};
  for (size_t k = 1; k <= h.sections.size(); ++k) {
    SectionTitles[k] = SectionTitle(h.sections[k - 1].title);
    firstArticle[k] = h.sections[k - 1].firstArticle;
  }
  firstArticle[SectionCount + 1] = h.articlesEnd;

  ArticleCount = static_cast<uint16_t>(h.articles.size());
  articleOffset = {};
  for (size_t k = 1; k <= h.articles.size(); ++k) {
    const HeaderArticle& article = h.articles[k - 1];
    ArticleTitles[k] = CentreTitles == 1 ? CentredTitle(article.title) : article.title;
    articleOffset[k] = article.offset;
  }
  articleOffset[ArticleCount + 1] = h.textsEnd;

  FileCount = static_cast<uint16_t>(h.FileCount());
  FileTable = {};
  FileTable[0] = ContentOffset;
  std::copy(h.fileOffsets.begin(), h.fileOffsets.end(), FileTable.begin() + 1);
  TextBase = h.textBase;
}

void LoadPalette(uint32_t position) {
  platform::ConsoleWrite("Loading Palette...");
  platform::File file;
  DiskErrorCheck(file.OpenRead(platform::IssueFilePath()));
  DiskErrorCheck(file.Seek(position));
  DiskErrorCheck(file.ReadExact(BasePalette.data(), kPaletteBytes));
  file.Close();
  platform::ConsoleWriteLine(" OK");
}

}  // namespace

void LoadContent() {
  FreeContent();
  platform::ConsoleWrite("Loading Content...");
  std::span<const uint8_t> window = ReadHeaderWindow();
  ContentHeader header;
  std::string error;
  if (!ParseContentHeader(window, ContentBlockBytes, header, error)) RefuseIssue(error);
  TakeHeader(header);
  platform::ConsoleWriteLine(" OK");

  uint32_t palette = ContentOffset + TextBase + articleOffset[ArticleCount + 1];
  LoadPalette(palette);
  LoadCursors(palette + kPaletteBytes);
  FilesBase = TextBase + articleOffset[ArticleCount + 1] + kPaletteBytes + kCursorBytes;
  ArticleOrder = {};
  for (uint16_t i = 1; i <= ArticleCount; ++i) ArticleOrder[i] = i;
}

void FreeContent() {
  if (!popUpLinks.empty()) platform::ReleaseConventional(kPopUpLinkBufferBytes);
  if (!ArticleTitles.empty()) platform::ReleaseConventional(kArticleTitleTableBytes);
  popUpLinks = {};
  ArticleTitles = {};
}

IssueRange ArticleTextRange(int article) {
  if (article < 1 || article > ArticleCount) return {};
  return {ContentOffset + TextBase + articleOffset[article],
          articleOffset[article + 1] - articleOffset[article]};
}

bool EmbeddedFileRange(int file, IssueRange& range) {
  if (file < 1 || file > FileCount || FileTable[file + 1] == FileTable[file]) return false;
  range = {ContentOffset + FilesBase + FileTable[file], FileTable[file + 1] - FileTable[file]};
  return true;
}

std::span<uint8_t> PopUpLinkBuffer() { return popUpLinks; }

void CopyFileCatalogue() {
  IssueRange catalogue;
  if (!EmbeddedFileRange(kFileCatalogueFile, catalogue)) return;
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
