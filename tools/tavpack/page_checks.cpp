#include "tools/tavpack/page_checks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "article/line_walker.h"
#include "article/link_activation.h"
#include "article/markup.h"
#include "article/page_layout.h"
#include "article/source_text.h"
#include "article/text_view.h"
#include "article/text_window.h"
#include "picture/free_slots.h"
#include "tools/tavpack/article_sections.h"
#include "tools/tavpack/lent_colours.h"
#include "tools/tavpack/picture_size.h"
#include "tools/tavpack/title_overhang.h"

namespace {

// The longest line tavpack lays out: with its CR LF and 8 bytes on either
// side it fits the reader's text window.
constexpr size_t kLineContextBytes = 8;
constexpr size_t kMostLaidOutLineBytes = kTextWindowBytes - 1 - 2 * kLineContextBytes - 2;

std::string Lines(const LineRange& lines) {
  return "displayed lines " + std::to_string(lines.first) + " to " + std::to_string(lines.last);
}

struct PictureUse {
  int picture = 0;
  int sourceLine = 0;
};

// A link left open at the end of a two-column screen's left column: the
// next screen starts with the rest of it.
struct OpenLink {
  bool open = false;
  int openedOn = 0;  // displayed line
};

// What the articles' screens share: the pictures' lent colours, the labels
// that links show as pop-ups, where findings go.
struct IssueScreens {
  const std::vector<std::vector<uint8_t>>& files;
  ReaderFindings& findings;
  std::map<int, int> lentColours;  // by picture number
  std::set<std::string> popupLabels;
};

class PageChecker {
 public:
  PageChecker(const PagedArticle& article, IssueScreens& issue, SourceError& error)
      : article_(article),
        text_(article.text->bytes),
        lines_(DisplayedLines(*article.text)),
        issue_(issue),
        error_(error) {}

  int LineCount() const { return static_cast<int>(lines_.size()) + 1; }

  // False when the finding refuses the build; true when the check goes on.
  bool Fault(int sourceLine, const std::string& message) {
    return Report(issue_.findings, error_, article_.path, sourceLine, message);
  }

  const DisplayedLine& Line(int number) const { return lines_[number - 1]; }

  // Where displayed line n lies in the text.
  TextLine Positions(int number) const {
    const DisplayedLine& line = Line(number);
    return {static_cast<uint32_t>(line.start + 1), static_cast<uint32_t>(line.start + line.length)};
  }

  bool PictureOnly() const {
    int picture = 0;
    return PictureOnlyArticle(text_, picture);
  }

  bool TwoColumns(const LineRange& section) const {
    return EndsWithColumnMark(text_, Positions(section.first).end);
  }

  // Walks the lines one screen (or pop-up), named `screen`, shows as the
  // reader walks them, the second column's after the first's. Where the
  // reader stops, the walk ends.
  bool WalkScreen(const LineRange& shown, const std::string& screen, const OpenLink& continued,
                  OpenLink& leftEnd, std::vector<PictureUse>& pictures) {
    if (continued.open &&
        !Fault(Line(continued.openedOn).sourceLine,
               "the link that opens on displayed line " + std::to_string(continued.openedOn) +
                   " goes on into the next page, so " + screen +
                   " starts with its rest, which the reader shows as text: keep "
                   "the link within one page"))
      return false;
    PageWalk walk;
    StartPageWalk(walk);
    std::vector<int> pieceLines;  // the displayed line of every link piece
    auto openedOn = [&] { return pieceLines[walk.openFirstPiece]; };
    CarriedDrawing drawing;
    LineWalk above;  // the line before, in its column from its second row on
    for (int number = shown.first; number <= shown.last; ++number) {
      const DisplayedLine& line = Line(number);
      if (line.length > kMostLaidOutLineBytes)
        return Fault(line.sourceLine, "a line of " + std::to_string(line.length) +
                                          " bytes; tavpack lays out lines of at most " +
                                          std::to_string(kMostLaidOutLineBytes));
      const LinePlacement placement = PlaceScreenLine(number - shown.first + 1, 0, 0);
      LineWalk walked;
      LineWalkError fault = WalkLine(text_, Positions(number), placement, walk, walked);
      pieceLines.resize(walk.links.size(), number);
      if (fault != LineWalkError::None)
        return Fault(Line(openedOn()).sourceLine,
                     "the link that opens on displayed line " + std::to_string(openedOn()) +
                         " is still open after three lines; the reader stops on it");
      if (placement.row > 1) TitleRoom(above, walked, drawing, walk.links, number);
      CarryOver(walked, drawing);
      if (number - shown.first + 1 == kRowsPerColumn && walk.openLines > 0)
        leftEnd = {true, openedOn()};
      for (const LineItem& item : walked.items)
        if (item.type == LineItemType::Picture || item.type == LineItemType::InitialLetter)
          pictures.push_back({item.value, line.sourceLine});
      above = std::move(walked);
    }
    for (const LinkPiece& piece : walk.links)
      if (piece.closed && IsPopupTarget(piece.target))
        issue_.popupLabels.insert(piece.target.substr(2));
    if (FinishPageWalk(walk) != LineWalkError::None)
      return Fault(Line(openedOn()).sourceLine,
                   "the link that opens on displayed line " + std::to_string(openedOn()) +
                       " is still open at the end of " + screen +
                       "; the reader stops there. Start it on the next page (blank lines "
                       "before it move it there) or end it on this one");
    return true;
  }

  // A title line whose letters run into what the next line of its column
  // draws is told of; the build goes on.
  void TitleRoom(const LineWalk& title, const LineWalk& below, const CarriedDrawing& drawing,
                 const std::vector<LinkPiece>& links, int number) {
    const std::optional<uint8_t> letter = OverhangingLetter(
        title, below, drawing, links, [&](int picture) { return Width(picture); });
    if (!letter) return;
    Warn(issue_.findings, article_.path, Line(number - 1).sourceLine,
         "the '" + CodePageToSource(std::string(1, static_cast<char>(*letter)), false) +
             "' of this title line reaches below it, over what displayed line " +
             std::to_string(number) + " draws: leave an empty line under the title");
  }

  // Width of a picture of the issue; 0 for none.
  int Width(int picture) const {
    const auto& files = issue_.files;
    if (picture < 1 || picture > static_cast<int>(files.size())) return 0;
    return SizeOfPicture(files[picture - 1]).width;
  }

  // The colours a picture takes; none for one the reader stops on.
  bool Colours(const PictureUse& use, int& colours) {
    colours = 0;
    auto known = issue_.lentColours.find(use.picture);
    if (known != issue_.lentColours.end()) {
      colours = known->second;
      return true;
    }
    const std::string picture = "picture " + std::to_string(use.picture);
    const auto& files = issue_.files;
    if (use.picture < 1 || use.picture > static_cast<int>(files.size()) ||
        files[use.picture - 1].empty())
      return Fault(use.sourceLine, "the line shows " + picture + ", which the issue does not have");
    std::string problem;
    std::optional<int> lent = LentColours(files[use.picture - 1], problem);
    if (!lent) return Fault(use.sourceLine, picture + " " + problem);
    colours = issue_.lentColours[use.picture] = *lent;
    return true;
  }

  // The pictures of one screen share the lent palette entries; the screen
  // that needs too many is reported once.
  bool LendColours(const std::string& screen, const std::vector<PictureUse>& pictures) {
    int lent = 0;
    for (const PictureUse& use : pictures) {
      int colours = 0;
      if (!Colours(use, colours)) return false;
      lent += colours;
      if (lent > kFreeSlotCount)
        return Fault(use.sourceLine,
                     "with picture " + std::to_string(use.picture) + " " + screen + " needs " +
                         std::to_string(lent) +
                         " colours for its pictures and initial letters; the reader lends them " +
                         std::to_string(kFreeSlotCount) +
                         ", so earlier pictures on it would change colour");
    }
    return true;
  }

  // Screen p shows page p, or pages p and p + 1 side by side in two
  // columns, where p goes up to the last page but one.
  bool Section(const LineRange& section) {
    const bool twoColumns = TwoColumns(section);
    const int pages = PagesFor(section.last - section.first + 1);
    const int screens = twoColumns ? std::max(1, pages - 1) : pages;
    const int perScreen = twoColumns ? 2 * kRowsPerColumn : kRowsPerColumn;
    OpenLink leftEnd;
    for (int p = 1; p <= screens; ++p) {
      const int first = section.first + kRowsPerColumn * (p - 1);
      const LineRange shown{first, std::min(first + perScreen - 1, section.last)};
      const std::string screen = "the screen of " + Lines(shown);
      // In one column the page ends with its screen, which tells of the link.
      const OpenLink continued = twoColumns ? leftEnd : OpenLink{};
      leftEnd = {};
      std::vector<PictureUse> pictures;
      if (!WalkScreen(shown, screen, continued, leftEnd, pictures) ||
          !LendColours(screen, pictures))
        return false;
    }
    return true;
  }

  bool Sections(const std::vector<LabelEntry>& labels, int article) {
    if (PictureOnly()) return true;
    for (const LineRange& section : ArticleSections(labels, article, LineCount()))
      if (!Section(section)) return false;
    return true;
  }

  // A pop-up shows the first 21 lines of its label's part, in one column
  // whatever the part is set in.
  bool Popup(const std::vector<LabelEntry>& labels, size_t k) {
    if (PictureOnly()) return true;
    LineRange section = LabelSection(labels, k, LineCount());
    if (section.last < section.first) return true;
    const LineRange shown{section.first,
                          std::min(section.last, section.first + kRowsPerColumn - 1)};
    const std::string popup = "the pop-up of label '" + CodePageToSource(labels[k].name, false) +
                              "' (" + Lines(shown) + ")";
    OpenLink leftEnd;
    std::vector<PictureUse> pictures;
    return WalkScreen(shown, popup, {}, leftEnd, pictures);
  }

 private:
  const PagedArticle& article_;
  TextSpan text_;
  std::vector<DisplayedLine> lines_;
  IssueScreens& issue_;
  SourceError& error_;
};

}  // namespace

bool CheckArticlePages(const std::vector<PagedArticle>& articles, const IssueContents& contents,
                       ReaderFindings& findings, SourceError& error) {
  std::vector<LabelEntry> labels;
  std::string unreadable;
  if (contents.files.size() >= kLabelDatabaseFile &&
      !ParseLabelDatabase(contents.files[kLabelDatabaseFile - 1],
                          static_cast<uint32_t>(contents.texts.size()), labels, unreadable))
    labels.clear();
  IssueScreens issue{contents.files, findings, {}, {}};
  for (size_t k = 0; k < articles.size(); ++k)
    if (!PageChecker(articles[k], issue, error).Sections(labels, static_cast<int>(k + 1)))
      return false;
  // A link shows the first label of its name.
  const std::set<std::string> popups = issue.popupLabels;
  for (const std::string& name : popups) {
    auto label = std::find_if(labels.begin(), labels.end(),
                              [&](const LabelEntry& entry) { return entry.name == name; });
    if (label == labels.end() || label->article < 1 || label->article > articles.size()) continue;
    PageChecker checker(articles[label->article - 1], issue, error);
    if (!checker.Popup(labels, static_cast<size_t>(label - labels.begin()))) return false;
  }
  return true;
}
