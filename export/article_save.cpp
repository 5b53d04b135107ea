#include "export/article_save.h"

#include <algorithm>
#include <string>

#include "article/line_table.h"
#include "article/markup.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "content/content_block.h"
#include "export/article_text.h"
#include "export/description_file.h"
#include "export/disk_file_name.h"
#include "export/issue_copy.h"
#include "export/picture_save.h"
#include "export/save_header.h"
#include "export/saved_file.h"
#include "export/saved_names.h"
#include "settings/settings_file.h"
#include "ui/message_box.h"

namespace {

constexpr uint8_t kSavedColour = 184;
constexpr uint8_t kOwnFormat = 2;

// The lines a save takes.
struct SavedLines {
  int first = 1;
  int last = 0;
};

std::string SavedMessage(bool wholeArticle, bool ownFormat, int pictures) {
  std::string text = wholeArticle ? "A teljes cikk" : "Az aktu\xA0lis link";
  text += ownFormat ? " TAVIRON form\xA0tumba" : " TXT form\xA0tumba";
  if (pictures > 0) text += "+" + std::to_string(pictures) + " db k\x82p LBM form\xA0tumba";
  return text + " elmentve.";
}

int SavePictures(uint16_t article, const PlainTextWalk& walk) {
  return CurrentSettings().Picture_Save ? SaveArticlePictures(article, walk.pictures) : 0;
}

// The article's text as the issue stores it, unscrambled; then, with
// Picture_Save, its pictures. Answers how many pictures were saved.
int SaveOwnFormat(uint16_t article, const std::string& name) {
  CopyIssueRange(ArticleTextRange(article), DiskFileName(name), true);
  if (!CurrentSettings().Picture_Save) return 0;
  // The contents screen loads the article for this format without its
  // lines, which the walk for the pictures needs.
  if (!ArticleLoaded(article)) LoadText(article, true, true);
  PlainTextWalk walk;
  ArticleLinesAsText(1, LineCount() - 1, {}, walk);
  return SavePictures(article, walk);
}

// The header box and the lines as text, label boxes in a whole article's
// save; then its pictures. Answers how many pictures were saved.
int SaveAsText(uint16_t article, const std::string& name, const SavedLines& lines, bool whole,
               bool wholeArticle) {
  PlainTextWalk walk;
  const std::string body = ArticleLinesAsText(
      lines.first, lines.last, whole ? ArticleLabelLines(article) : std::vector<uint16_t>{}, walk);
  WriteSavedFile(DiskFileName(name),
                 SaveHeaderBox(Header().IssueCaption, SavedTitle(article), wholeArticle) + body);
  return SavePictures(article, walk);
}

}  // namespace

void SaveArticle(bool whole) {
  const uint16_t article = CurrentArticle();
  if (int picture = 0; whole && PictureOnlyArticle(CurrentText(), picture)) {
    SavePictureArticle(article, static_cast<uint16_t>(picture));
    return;
  }
  const bool ownFormat = CurrentSettings().Article_Save_Format == kOwnFormat;
  const int lastLine = LineCount() - 1;
  SavedLines lines{1, lastLine};
  // A section ends at its next label, or with the text (never its tail).
  if (!whole && !ownFormat) lines = {View().ViewFirst, std::min<int>(View().ViewLast, lastLine)};
  const bool wholeArticle = lines.first <= 1 && lines.last >= lastLine;
  const bool sectionName = !whole && !ownFormat && !ArticleLabelLines(article).empty();
  const std::string name = sectionName
                               ? SectionFileName(article, SectionNumber(article, View().ViewFirst))
                               : ArticleFileName(article);
  if (!SavedNameAllowed(name)) return;

  const int pictures = ownFormat ? SaveOwnFormat(article, name)
                                 : SaveAsText(article, name, lines, whole, wholeArticle);
  // Described only once it is on the disk.
  AppendDescription(name, SavedTitle(article));
  MessageBox(SavedMessage(ownFormat || wholeArticle, ownFormat, pictures), kSavedColour);
}
