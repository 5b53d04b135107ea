// The demo issue as the build makes it: it loads, and everything its
// articles name is there and works as the reader will walk it. The pages
// are walked with the reader's rules (prefixes, trailers, commands, links
// that go on over lines, chain markers, target cuts), view by view and page
// by page, so that a link left open at a page end, a chain piece without
// the link it continues, or a picture running off its page is found here
// and not by a reader in the middle of an article.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "article/source_text.h"
#include "content/content_writer.h"
#include "content/issue_contents.h"
#include "content/label_table.h"
#include "picture/lbm_decoder.h"
#include "picture/lbm_encoder.h"
#include "tests/test_platform.h"

#ifdef TAVIRON_DEMO_SOURCES
#include "tests/tavpack_fixture.h"
#endif

namespace {

// Demo reads the built issue once, and the fixture's SetUp parses a copy of it into contents and
// labels for each test. WalkIssue cuts each article into views and pages and gives each page its
// own PageWalker, which takes the page's lines in row order and then one PageEnd call that judges
// pictures against the text drawn. Everything found goes into one Walk: layout faults as messages,
// and pictures, targets and features as lists. The walk asserts nothing itself; the tests at the
// end look up what it recorded in the issue's files, labels and catalogue.
constexpr std::string_view kInitialLetterAlphabet =
    "ABCDEFGHIJKLMNOPRSTUVWXYZ\x8F\x90\x8D\x95\x99\xA7\x97\x9A\x98Q";
// An initial letter's picture number is this plus its index in the alphabet above: C is at index 2
// and gives 102, while R, with Q moved to the end, is at index 16 and gives 116.
constexpr int kFirstInitialPicture = 100;
// Rows count from 1 and lie 16 pixels apart, so row 21 starts at 62 + 16 * 21 = 398 and ends at
// 414, inside the text area.
constexpr int kRowsPerPage = 21;
constexpr int kTextAreaBottom = 421;  // article pictures are cut at this line
// Column widths are in pixels, and a character cell is 8 wide: 600 is 75 cells, 288 is 36.
constexpr int kOneColumnPixels = 600;
constexpr int kTwoColumnPixels = 288;
constexpr size_t kMessageBoxChars = 77;
// Counts the name alone, without the 0xFB byte and three digits that stand before it in a save
// target.
constexpr size_t kMostFileNameChars = 12;

// Reading past the end gives 0, so callers can look ahead without checking the length. The cast
// keeps bytes from 0x80 up comparable with constants such as 0xFB where char is signed.
uint8_t At(std::string_view s, size_t i) { return i < s.size() ? static_cast<uint8_t>(s[i]) : 0; }

// Gives -1 unless three digits stand at `at`; a text that ends too early also gives -1, because At
// returns 0 there. "045" gives 45. Callers may pass -1 on, since Exists and IsPicture answer false
// for it.
int ThreeDigits(std::string_view s, size_t at) {
  int n = 0;
  for (size_t i = at; i < at + 3; ++i) {
    if (At(s, i) < '0' || At(s, i) > '9') return -1;
    n = 10 * n + (At(s, i) - '0');
  }
  return n;
}

// Demo fills only path and bytes; contents and labels stay empty in the shared object and are
// parsed by SetUp into the test's own copy.
struct DemoIssue {
  std::string path;
  std::vector<uint8_t> bytes;
  IssueContents contents;
  std::vector<LabelEntry> labels;
};

// The built demo issue, read once; nullptr when the build has not made it.
const DemoIssue* Demo() {
#ifdef TAVIRON_DEMO_ISSUE
  // The lambda runs on the first call only, and its result is kept even when the file is missing,
  // so an issue built later in the same run is not picked up.
  static std::optional<DemoIssue> demo = []() -> std::optional<DemoIssue> {
    DemoIssue d;
    d.path = TAVIRON_DEMO_ISSUE;
    std::error_code error;
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing, which turns into skipped tests.
    if (!std::filesystem::is_regular_file(d.path, error)) return std::nullopt;
    std::string bytes = testing_support::ReadFile(d.path);
    d.bytes.assign(bytes.begin(), bytes.end());
    return d;
  }();
  return demo ? &*demo : nullptr;
#else
  return nullptr;
#endif
}

// ---- Walking the articles as the reader does -------------------------------

struct PictureUse {
  // -1 when the digits or the initial letter could not be read; the use is still recorded, so that
  // the picture test can report where it stands.
  int number;
  bool initial;  // drawn one row below, at the column's first cell
  int rowTop;    // y of the row it is named on
  int x;         // from the column's first cell
  bool twoColumns;
  std::string where;
};

// One entry per closed link. The pieces of a chain each add an entry with the same resolved
// target, except a piece that has nothing to continue.
struct TargetUse {
  std::string target;  // after the chain, '~' and length rules
  std::string where;
  size_t article;
  std::string view;  // the label of the part it stands in, empty at the opening view
};

struct Walk {
  std::vector<PictureUse> pictures;
  std::vector<TargetUse> targets;
  std::vector<int> backgrounds;
  std::vector<std::string> faults;
  // What the pages use, for the feature check.
  std::set<uint8_t> linkKinds;
  // 0 is a link outside a chain, 1 and 2 are the first and last piece of a chain of two, and 3, 4
  // and 5 the first, middle and last of a chain of three.
  std::set<int> chainRoles;
  // The numbers of lines that closed links ran over: 1 for a link closed on its own line, 2 or 3
  // for one carried on.
  std::set<int> captionLines;
  bool shiftedTarget = false;
  bool twoColumnView = false;
};

// The view a page belongs to.
struct View {
  std::string where;
  size_t article;
  std::string label;
  bool twoColumns;
};

// The displayed lines of an article text (label lines left out), each
// with its 1-based number as the LineTable gives it.
std::vector<std::string_view> DisplayedLines(const std::vector<uint8_t>& text) {
  // The returned views point into `text`, which must outlive them. Line number k is at index k -
  // 1, and bytes after the last CR LF are not returned as a line.
  std::string_view all(reinterpret_cast<const char*>(text.data()), text.size());
  std::vector<std::string_view> lines;
  for (size_t end; (end = all.find("\r\n")) != std::string_view::npos; all.remove_prefix(end + 2))
    if (end == 0 || all[0] != '#') lines.push_back(all.substr(0, end));
  return lines;
}

// A trailer is 0x02 and three digits, at the very end or with one more byte after it. The length
// test keeps n - 5 from wrapping below zero, so a line of four bytes or fewer has no trailer.
bool HasTrailer(std::string_view line) {
  size_t n = line.size();
  return n > 4 && (At(line, n - 4) == 0x02 || At(line, n - 5) == 0x02);
}

// The background number a view opening at this line takes (nullopt: kept).
std::optional<int> BackgroundOf(std::string_view line) {
  // The digits start one byte after the 0x02, hence the two offsets. A line of more than four
  // bytes without a trailer takes background 13, and only a shorter one keeps the current
  // background. Bad digits give -1, which the picture test then reports.
  size_t n = line.size();
  if (n <= 4) return std::nullopt;
  if (At(line, n - 4) == 0x02) return ThreeDigits(line, n - 3);
  if (At(line, n - 5) == 0x02) return ThreeDigits(line, n - 4);
  return 13;
}

using PictureSizes = std::function<std::optional<std::pair<int, int>>(int)>;

// Lives for one page, so open links, chain targets and drawn cells never carry over to the next.
// It holds references to the walk, the view and the size function, which must outlive it.
class PageWalker {
 public:
  PageWalker(Walk& walk, const View& view, const PictureSizes& sizes)
      : walk_(walk), view_(view), where_(view.where), twoColumns_(view.twoColumns), sizes_(sizes) {}

  // Reads one line from left to right, with p as the byte position and cells as the column reached
  // on screen. They differ because prefixes, commands and link targets take bytes but no cells.
  // `row` counts from 1 within the page; `lineNumber` is used only in messages.
  void Line(std::string_view line, int row, int lineNumber) {
    std::string here = where_ + " line " + std::to_string(lineNumber);
    size_t n = line.size();
    size_t p = At(line, 0) == 0xFB ? 4 : At(line, 0) == 0x9D ? 7 : At(line, 0) == 0x1D ? 2 : 0;
    // A 0x9D prefix carries its indent as a digit in its second byte: '3' starts the text at cell
    // 3, 24 pixels in.
    int cells = At(line, 0) == 0x9D ? At(line, 1) - '0' : 0;
    // The trailer and a closing 0x13 are not text. For "Text", 0x02, "045", 0x13 (9 bytes), end
    // goes from 9 to 5 for the trailer and then to 4 for the 0x13, leaving "Text".
    size_t end = n - (HasTrailer(line) ? 4 : 0);
    if (n > 0 && At(line, n - 1) == 0x13 && end > 0) --end;
    const int rowTop = 62 + 16 * row;
    // On a line that carries on a link, the text right after the prefix is still caption, so
    // commands and link openings are not looked for until that link closes.
    bool continued = openLines_ > 0;
    while (p < end) {
      if (!continued && At(line, p) == 0x7F) {
        uint8_t letter = At(line, p + 1);
        if (letter == 'P') {
          // The picture starts at the current cell, and cells is not advanced, so characters that
          // follow on this row are placed from the picture's left edge and are reported as
          // covered.
          Picture({ThreeDigits(line, p + 2), false, rowTop, 8 * cells, twoColumns_, here}, row);
          p += 5;
        } else if (letter == 0xDB) {
          // A letter outside the alphabet, or a line that ends here, is recorded as picture -1 and
          // not dropped.
          size_t position = kInitialLetterAlphabet.rfind(static_cast<char>(At(line, p + 2)));
          int number = position == std::string_view::npos
                           ? -1
                           : kFirstInitialPicture + static_cast<int>(position);
          Picture({number, true, rowTop, 0, twoColumns_, here}, row);
          p += 3;
        } else {
          // F takes a digit after it and so is three bytes long; the remaining commands are two.
          p += letter == 'F' ? 3 : 2;
        }
        continue;
      }
      // A brace opens a link only when one of these four bytes follows; any other brace is drawn
      // as an ordinary character.
      bool linkStart =
          At(line, p) == '{' && std::string_view("{_.#").find(static_cast<char>(At(line, p + 1))) !=
                                    std::string_view::npos;
      if (!continued && !linkStart) {
        Ink(row, cells++, At(line, p));
        ++p;
        continue;
      }
      // Recorded only where the link opens, since a continued line has no opening bytes to read
      // the kind from.
      if (!continued) walk_.linkKinds.insert(At(line, p + 1));
      size_t caption = continued ? p : p + 2;
      continued = false;
      size_t backslash = line.find('\\', caption);
      // The link closes on this line only if a backslash and, after it, "}}" are both found. A
      // backslash whose "}}" is missing counts as an open link too.
      size_t close =
          backslash == std::string_view::npos ? backslash : line.find("}}", backslash + 1);
      size_t stop = std::min(backslash, n);
      // Only the caption is drawn, up to the backslash or the end of the line; the target leaves
      // no ink.
      for (size_t q = caption; q < stop; ++q) Ink(row, cells++, At(line, q));
      if (close == std::string_view::npos) {
        // Testing for exactly 3 reports a runaway link once, on its third open line, and not again
        // on the lines after it.
        if (++openLines_ == 3)
          walk_.faults.push_back(here + ": a link not closed within three lines");
        return;
      }
      // openLines_ holds the earlier lines left open, so this line is added: a link opened on one
      // line and closed on the next gives 2.
      walk_.captionLines.insert(openLines_ + 1);
      openLines_ = 0;
      Target(std::string(line.substr(backslash + 1, close - backslash - 1)), here);
      p = close + 2;
    }
  }

  // At the page's end: no link may be left open, and every picture must
  // lie inside the text area and its column, over no drawn character.
  void PageEnd(const std::string& here) {
    if (openLines_ > 0) walk_.faults.push_back(here + ": the page ends inside a link");
    // Pictures are judged only now because text on later rows can lie under a picture named higher
    // up.
    for (const auto& [use, row] : pagePictures_) {
      std::optional<std::pair<int, int>> size = sizes_(use.number);
      if (!size) continue;  // not a picture: reported on its own
      auto [width, height] = *size;
      std::string what = use.where + ": picture " + std::to_string(use.number);
      // An initial named on row 3 (y 110) is drawn from row 4, at y 126. A bottom edge of exactly
      // 421 still fits.
      int top = use.rowTop + (use.initial ? 16 : 0);
      if (top + height > kTextAreaBottom) walk_.faults.push_back(what + " runs off the page");
      if (use.x + width > (twoColumns_ ? kTwoColumnPixels : kOneColumnPixels))
        walk_.faults.push_back(what + " is wider than its column");
      int firstRow = use.initial ? row + 1 : row;
      // The last row touched: a height of 16 stays on one row, 17 reaches a second.
      int lastRow = firstRow + (height - 1) / 16;
      // A cell collides when its 8 pixels overlap the picture's width on a row the picture
      // touches. The loop stops at the first hit, so a picture gives at most one such fault.
      for (const auto& [inkRow, x] : ink_)
        if (inkRow >= firstRow && inkRow <= lastRow && x + 8 > use.x && x < use.x + width &&
            !(inkRow == row && !use.initial && x < use.x)) {
          walk_.faults.push_back(what + " covers text on row " + std::to_string(inkRow));
          break;
        }
    }
  }

 private:
  // Resolves the chain marks first, then '~', then the length limit, so the limit is measured on
  // the bare target. Marks: 0x18 continues the previous link, 0x19 0x18 is a middle piece, 0x18
  // 0x18 is the last of three.
  void Target(std::string t, const std::string& here) {
    int back = t == "\x18" || t == "\x19\x18" ? 1 : t == "\x18\x18" ? 2 : 0;
    walk_.chainRoles.insert(t == "\x18"               ? 2
                            : t == "\x19\x18"         ? 4
                            : t == "\x18\x18"         ? 5
                            : t.ends_with("\x19\x19") ? 3
                            : t.ends_with("\x19")     ? 1
                                                      : 0);
    if (back) {
      // pageTargets_ starts empty on each page, so a chain whose first piece stands on the page
      // before is a fault here.
      if (static_cast<int>(pageTargets_.size()) < back) {
        walk_.faults.push_back(here + ": a chain piece without the link it continues");
        return;
      }
      // A middle piece also stores its resolved target, so after a first and a middle piece, two
      // back from the end is the first one. The stored text has already lost its marks and '~'.
      t = pageTargets_[pageTargets_.size() - back];
    } else if (t.size() >= 2 && t.substr(t.size() - 2) == "\x19\x19") {
      t.resize(t.size() - 2);
    } else if (!t.empty() && t.back() == '\x19') {
      t.pop_back();
    }
    if (!t.empty() && t[0] == '~') {
      walk_.shiftedTarget = true;
      t.erase(0, 1);
    }
    // "!!" has to be tested before "!", which it also begins with; otherwise pop-up targets would
    // get the limit of 18.
    size_t most = t.rfind("!!", 0) == 0 ? 64 : t.rfind("!", 0) == 0 ? 18 : 16;
    if (t.size() > most) {
      walk_.faults.push_back(here + ": a link target longer than the reader keeps");
      // Cut after the fault is noted, so that label look-ups use the part the reader keeps.
      t.resize(most);
    }
    pageTargets_.push_back(t);
    walk_.targets.push_back({t, here, view_.article, view_.label});
  }

  // Recorded twice: for the whole issue, to check that the number is a picture, and for this page,
  // to check its place in PageEnd.
  void Picture(const PictureUse& use, int row) {
    walk_.pictures.push_back(use);
    pagePictures_.push_back({use, row});
  }

  // A drawn character at this cell of a row (spaces leave no ink).
  void Ink(int row, int cell, uint8_t ch) {
    if (ch != ' ') ink_.push_back({row, 8 * cell});
  }

  Walk& walk_;
  const View& view_;
  std::string where_;
  bool twoColumns_;
  const PictureSizes& sizes_;
  // Lines the current link has run on without closing; 0 means no link is open.
  int openLines_ = 0;
  // Resolved targets of the links closed on this page, plain ones included, in order. Chain pieces
  // count back from its end.
  std::vector<std::string> pageTargets_;
  std::vector<std::pair<PictureUse, int>> pagePictures_;
  std::vector<std::pair<int, int>> ink_;  // row, x of the cell
};

// Every view the reader can open (an article's opening view and the part
// at each of its labels), page by page.
Walk WalkIssue(const IssueContents& c, const std::vector<LabelEntry>& labels,
               const PictureSizes& sizes) {
  Walk walk;
  for (size_t a = 1; a <= c.texts.size(); ++a) {
    const std::vector<uint8_t>& text = c.texts[a - 1];
    if (!text.empty() && text[0] == 0xA8) continue;  // a picture, not text
    std::vector<std::string_view> lines = DisplayedLines(text);
    const int shown = static_cast<int>(lines.size());
    std::vector<int> marks;  // the article's label lines, in table order
    std::map<int, std::string> names;
    for (const LabelEntry& l : labels)
      if (l.article == a) {
        // Label lines are numbered as displayed lines, without the '#' lines, and so can index
        // `lines` directly.
        marks.push_back(l.line);
        names.emplace(l.line, l.name);
      }
    int openingLast = shown;
    if (!marks.empty()) {
      if (marks[0] > 1)
        openingLast = marks[0] - 1;
      else if (marks.size() > 1)
        openingLast = marks[1] - 1;
    }
    std::set<std::pair<int, int>> views = {{1, openingLast}};
    // Each part ends on the line before the next label, which relies on the table listing an
    // article's labels in rising line order.
    for (size_t k = 0; k < marks.size(); ++k)
      views.insert({marks[k], k + 1 < marks.size() ? marks[k + 1] - 1 : shown});

    std::string name = "article " + std::to_string(a) + " '" +
                       CodePageToSource(c.header.Articles[a - 1].title, false) + "'";
    for (auto [first, last] : views) {
      // Also passes over an article with no displayed lines, whose opening view would be 1 to 0.
      if (first < 1 || first > shown) continue;
      std::string_view opening = lines[first - 1];
      if (std::optional<int> background = BackgroundOf(opening))
        walk.backgrounds.push_back(*background);
      // The last byte of the view's first line decides the layout for all of its pages.
      bool twoColumns = !opening.empty() && At(opening, opening.size() - 1) == 0x13;
      walk.twoColumnView |= twoColumns;
      View view{name, a, first == 1 && last == openingLast ? "" : names[first], twoColumns};
      for (int top = first; top <= last; top += kRowsPerPage) {
        PageWalker page(walk, view, sizes);
        int bottom = std::min(top + kRowsPerPage - 1, last);
        for (int n = top; n <= bottom; ++n) page.Line(lines[n - 1], n - top + 1, n);
        page.PageEnd(name + " page ending at line " + std::to_string(bottom));
      }
    }
  }
  return walk;
}

// The pictures named in heading rows of the article lists: "*", "^" or "%"
// followed by three digits in a title that starts with "@".
std::vector<int> HeadingPictures(const IssueContents& c) {
  // A sign counts only with three digits after it, so "*", "^" and "%" used as plain characters in
  // a title are ignored.
  std::vector<int> numbers;
  for (const ArticleEntry& article : c.header.Articles) {
    std::string_view t = article.title;
    if (t.empty() || t[0] != '@') continue;
    for (size_t i = 1; i + 3 < t.size(); ++i)
      if ((t[i] == '*' || t[i] == '^' || t[i] == '%') && ThreeDigits(t, i + 1) >= 0)
        numbers.push_back(ThreeDigits(t, i + 1));
  }
  return numbers;
}

// ---- The tests -------------------------------------------------------------

class DemoIssueTest : public testing::Test {
 protected:
  // A skip or a failed assertion here keeps the test body from running, so the tests can rely on
  // parsed contents and labels. The contents come first because the label parser is given the
  // number of texts.
  void SetUp() override {
    const DemoIssue* demo = Demo();
    if (!demo) GTEST_SKIP() << "the demo issue is not built (TAVIRON_DEMO_ISSUE)";
    issue_ = *demo;
    std::string error;
    ASSERT_TRUE(ReadIssueContents(issue_.bytes, issue_.contents, error)) << error;
    ASSERT_TRUE(Exists(kLabelDatabaseFile)) << "no hypertext database";
    ASSERT_TRUE(ParseLabelDatabase(File(kLabelDatabaseFile),
                                   static_cast<uint32_t>(issue_.contents.texts.size()),
                                   issue_.labels, error))
        << error;
  }

  const IssueContents& C() const { return issue_.contents; }

  // File numbers start at 1, and an empty slot counts as missing.
  bool Exists(int n) const {
    return n >= 1 && n <= static_cast<int>(C().files.size()) && !C().files[n - 1].empty();
  }
  // Does not check the number; call Exists or IsPicture first.
  const std::vector<uint8_t>& File(int n) const { return C().files[n - 1]; }

  bool IsPicture(int n) const {
    std::string message;
    return Exists(n) && CheckPictureLayout(File(n), message);
  }
  // Width and height of picture n; nothing when n is not a picture.
  std::optional<std::pair<int, int>> PictureSize(int n) const {
    if (!IsPicture(n)) return std::nullopt;
    const std::vector<uint8_t>& p = File(n);
    // Both sizes are stored high byte first: 0x01 0x40 is 320.
    return std::pair<int, int>{p[kPictureWidthOffset] << 8 | p[kPictureWidthOffset + 1],
                               p[kPictureHeightOffset] << 8 | p[kPictureHeightOffset + 1]};
  }

  bool HasLabel(const std::string& name) const {
    return std::any_of(issue_.labels.begin(), issue_.labels.end(),
                       [&](const LabelEntry& l) { return l.name == name; });
  }

  // The FileCatalogue as file number -> text.
  std::map<int, std::string> Catalogue() const {
    // Takes lines such as "B105.DAT  Title" as 105 -> "Title" and skips others. A name with
    // nothing after it is kept with an empty text, which is different from a picture that is not
    // listed at all.
    std::map<int, std::string> entries;
    if (!Exists(21)) return entries;
    std::string_view text(reinterpret_cast<const char*>(File(21).data()), File(21).size());
    for (size_t end; (end = text.find("\r\n")) != std::string_view::npos;
         text.remove_prefix(end + 2)) {
      std::string_view line = text.substr(0, end);
      if (line.size() < 8 || line[0] != 'B' || line.substr(4, 4) != ".DAT") continue;
      std::string_view rest = line.substr(8);
      // On a blank rest the search finds nothing, and min turns that into the full length, leaving
      // an empty text.
      rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
      entries[ThreeDigits(line, 1)] = std::string(rest);
    }
    return entries;
  }

  // Every view of every article, page by page.
  Walk WalkPages() const {
    return WalkIssue(C(), issue_.labels, [this](int n) { return PictureSize(n); });
  }

  DemoIssue issue_;
};

TEST_F(DemoIssueTest, HoldsAWholeIssue) {
  const ContentHeader& h = C().header;
  EXPECT_GE(h.Sections.size(), 6u);
  EXPECT_GE(h.Articles.size(), 30u);
  size_t longest = 0, fullest = 0;
  for (const std::vector<uint8_t>& text : C().texts) longest = std::max(longest, text.size());
  for (size_t s = 0; s < h.Sections.size(); ++s) {
    // Article numbers start at 1, so the last section ends at size + 1. Sections that start at 1
    // and 17 give the first one 16 articles, enough to pass the limit below.
    size_t next =
        s + 1 < h.Sections.size() ? h.Sections[s + 1].firstArticle : h.Articles.size() + 1;
    fullest = std::max(fullest, next - h.Sections[s].firstArticle);
  }
  EXPECT_GT(longest, 64000u) << "no article reaches beyond the first text window";
  EXPECT_GT(fullest, 15u) << "no section fills more than one page of the article list";

  // Music titles for the three modules and the music-off entry; the
  // modules and the text animations the reader plays by number.
  EXPECT_EQ(h.MusicTitles.size(), 4u);
  for (int n : {25, 26, 27}) {
    ASSERT_TRUE(Exists(n)) << "music module " << n;
    EXPECT_GT(File(n).size(), 48u);
    // "SCRM" at offset 44 is the signature of a Scream Tracker 3 module.
    EXPECT_EQ(std::string(File(n).begin() + 44, File(n).begin() + 48), "SCRM") << n;
  }
  for (int n : {57, 58, 59}) EXPECT_TRUE(Exists(n)) << "text animation " << n;
}

TEST_F(DemoIssueTest, EveryPictureItNamesIsAPicture) {
  Walk walk = WalkPages();
  // Collects every naming with its place before checking: pictures in the text, view backgrounds,
  // heading rows, full-screen link targets and articles that consist of a picture only.
  std::vector<std::pair<int, std::string>> named;
  for (const PictureUse& use : walk.pictures) named.push_back({use.number, use.where});
  for (int n : walk.backgrounds) named.push_back({n, "a section background"});
  for (int n : HeadingPictures(C())) named.push_back({n, "a heading row"});
  for (const TargetUse& use : walk.targets)
    if (At(use.target, 0) == 0xA8) named.push_back({ThreeDigits(use.target, 1), use.where});
  for (size_t k = 0; k < C().texts.size(); ++k) {
    const std::vector<uint8_t>& text = C().texts[k];
    if (text.empty() || text[0] != 0xA8) continue;
    std::string_view t(reinterpret_cast<const char*>(text.data()), text.size());
    const std::string& title = C().header.Articles[k].title;
    named.push_back(
        {ThreeDigits(t, 1), "picture-only article '" + CodePageToSource(title, false) + "'"});
  }
  for (const auto& [number, where] : named)
    EXPECT_TRUE(IsPicture(number)) << where << " names picture " << number;
}

TEST_F(DemoIssueTest, EveryLinkTargetExists) {
  Walk walk = WalkPages();
  for (const TargetUse& use : walk.targets) {
    const std::string& t = use.target;
    if (t.rfind("!!", 0) == 0) {
      EXPECT_TRUE(HasLabel(t.substr(2))) << use.where << ": pop-up of a missing label " << t;
    } else if (At(t, 0) == 0xFB) {
      EXPECT_TRUE(Exists(ThreeDigits(t, 1))) << use.where << ": saves a missing file";
      // A save target is 0xFB, three digits and the name, so 5 bytes is a name of one character.
      // The longest name, 12, fills the 16 bytes kept for such a target.
      EXPECT_GE(t.size(), 5u) << use.where;
      EXPECT_LE(t.size() - 4, kMostFileNameChars) << use.where;
    } else if (t[0] != '!' && At(t, 0) != 0xA8) {  // messages and pictures: checked elsewhere
      EXPECT_TRUE(HasLabel(t)) << use.where << ": jump to a missing label '" << t << "'";
    }
  }

  // Described pictures: a "#label" description jumps there; any other is
  // shown in the message box, which holds 77 characters.
  for (const auto& [number, text] : Catalogue()) {
    if (!IsPicture(number) || text.empty()) continue;
    if (text[0] == '#') {
      EXPECT_TRUE(HasLabel(text.substr(1, 20))) << "picture " << number << " jumps to " << text;
    } else if (text.find_first_not_of("0123456789") != std::string::npos) {
      // A description made only of digits is not measured.
      EXPECT_LE(text.size(), kMessageBoxChars) << "description of picture " << number;
    }
  }
}

TEST_F(DemoIssueTest, EveryPageHoldsItsLinksAndPictures) {
  for (const std::string& fault : WalkPages().faults) ADD_FAILURE() << fault;
}

// An article's title leads its page: it is its first title line, set in
// the taller title font and in gold (colour Y); the subheadings that follow
// take the smaller title font.
TEST_F(DemoIssueTest, EveryArticleLeadsWithItsMainTitle) {
  for (size_t a = 1; a <= C().texts.size(); ++a) {
    bool first = true;
    for (std::string_view line : DisplayedLines(C().texts[a - 1])) {
      // Only lines with the 0x1D title prefix are looked at, so an article without them passes
      // unchecked.
      if (At(line, 0) != 0x1D) continue;
      SCOPED_TRACE("article " + std::to_string(a) + ": " + CodePageToSource(line, false));
      if (first) {
        EXPECT_EQ(line.substr(1, 3), "2\x7FY") << "the main title";
      } else {
        EXPECT_EQ(At(line, 1), '1') << "a subheading";
      }
      first = false;
    }
  }
}

// The demo issue is the fixture of the scenario tests: every kind of
// markup, link and layout has to be in it somewhere.
TEST_F(DemoIssueTest, UsesEveryMarkupFeature) {
  Walk walk = WalkPages();
  // The leading CR LF lets the searches for a line start also match the first line of the first
  // article.
  std::string all = "\r\n";
  for (const std::vector<uint8_t>& text : C().texts) all.append(text.begin(), text.end());
  auto has = [&](std::string_view bytes) { return all.find(bytes) != std::string::npos; };
  auto command = [&](std::string_view letters) {
    return has(std::string("\x7F") + std::string(letters));
  };
  bool handIndent = false;
  for (size_t at = all.find("\r\n\x9D"); at != std::string::npos; at = all.find("\r\n\x9D", at + 1))
    handIndent |= At(all, at + 3) > '0' && At(all, at + 3) <= '9';

  std::set<std::string> popups;
  bool sameArticleJump = false, otherArticleJump = false, messages = false, files = false,
       pictures = false;
  for (const TargetUse& use : walk.targets) {
    if (use.target.rfind("!!", 0) == 0) popups.insert(use.target.substr(2));
    messages |= use.target[0] == '!' && use.target[1] != '!';
    files |= At(use.target, 0) == 0xFB;
    pictures |= At(use.target, 0) == 0xA8;
    for (const LabelEntry& label : issue_.labels)
      if (label.name == use.target)
        (label.article == use.article ? sameArticleJump : otherArticleJump) = true;
  }
  bool linkInPopup = false, nestedPopup = false;
  // A second pass, because the pop-up names must be complete first: a pop-up's own part may be
  // walked before the link that opens it.
  for (const TargetUse& use : walk.targets) {
    linkInPopup |= popups.count(use.view) > 0;
    nestedPopup |= popups.count(use.view) > 0 && use.target.rfind("!!", 0) == 0;
  }
  std::map<int, std::string> catalogue = Catalogue();
  bool described = false, undescribed = false, jumpingPicture = false, initials = false;
  for (const PictureUse& use : walk.pictures) {
    initials |= use.initial;
    if (use.initial) continue;
    auto entry = catalogue.find(use.number);
    // A picture listed with an empty text counts neither as described nor as undescribed.
    undescribed |= entry == catalogue.end();
    described |= entry != catalogue.end() && !entry->second.empty() && entry->second[0] != '#';
    jumpingPicture |= entry != catalogue.end() && entry->second.rfind("#", 0) == 0;
  }
  bool pictureOnly = false, headingPicture = !HeadingPictures(C()).empty();
  for (const std::vector<uint8_t>& text : C().texts)
    pictureOnly |= !text.empty() && text[0] == 0xA8;

  // One row per feature, so a failure names the one that is missing. The title strings are split
  // after \x1D because a digit right behind it would be read as part of the hex escape.
  const struct {
    const char* feature;
    bool used;
  } features[] = {
      {"colours N Y G B R W", command("N") && command("Y") && command("G") && command("B") &&
                                  command("R") && command("W")},
      {"fonts 1 to 8", command("F1") && command("F2") && command("F3") && command("F4") &&
                           command("F5") && command("F6") && command("F7") && command("F8")},
      {"italic", command("I") && command("i")},
      {"strike-through", command("C") && command("c")},
      {"cross-out", command("/") && command("\\")},
      {"pop-up height mark", command("L")},
      {"both title styles", has("\r\n\x1D"
                                "1") &&
                                has("\r\n\x1D"
                                    "2")},
      {"a skipped line prefix", has("\r\n\xFB")},
      {"lines indented by hand", handIndent},
      {"initial letters", initials},
      {"pictures with and without descriptions", described && undescribed},
      {"a picture that jumps to a label", jumpingPicture},
      {"all four link kinds", walk.linkKinds == std::set<uint8_t>{'{', '_', '.', '#'}},
      {"captions over two and three lines",
       walk.captionLines.count(2) && walk.captionLines.count(3)},
      {"chains of two and three links", walk.chainRoles.count(1) && walk.chainRoles.count(2) &&
                                            walk.chainRoles.count(3) && walk.chainRoles.count(4) &&
                                            walk.chainRoles.count(5)},
      {"a shifted target", walk.shiftedTarget},
      {"jumps within and across articles", sameArticleJump && otherArticleJump},
      {"pop-ups, with links and nested", !popups.empty() && linkInPopup && nestedPopup},
      {"messages", messages},
      {"a file to save", files},
      {"a full-screen picture", pictures},
      {"two-column articles", walk.twoColumnView},
      {"a picture-only article", pictureOnly},
      {"heading rows with pictures", headingPicture},
  };
  for (const auto& [feature, used] : features) EXPECT_TRUE(used) << "no article uses " << feature;
}

TEST_F(DemoIssueTest, TextAnimationsAreWellFormed) {
  for (int n : {57, 58, 59}) {
    ASSERT_TRUE(Exists(n));
    std::string_view a(reinterpret_cast<const char*>(File(n).data()), File(n).size());
    SCOPED_TRACE("animation " + std::to_string(n));
    // Counts drawn characters since the last line end; commands take two bytes but no column.
    int column = 0, pauses = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      uint8_t b = At(a, i);
      if (b == 0x0D) {
        // A line feed without a carriage return before it ends up in the last branch and fails
        // there as a control byte.
        EXPECT_EQ(At(a, i + 1), 0x0A) << "byte " << i;
        ++i;
        column = 0;
      } else if (b == 0x7F) {
        EXPECT_NE(std::string_view("GNYRBW56789V").find(static_cast<char>(At(a, i + 1))),
                  std::string_view::npos)
            << "command at byte " << i;
        pauses += At(a, i + 1) == 'V';
        ++i;
      } else {
        EXPECT_GE(b, 0x20) << "control byte at " << i;
        // Allows 79 characters on a line; the 80th fails.
        EXPECT_LT(++column, 80) << "a line wraps at byte " << i;
      }
    }
    EXPECT_GT(pauses, 0);
  }
}

#ifdef TAVIRON_DEMO_SOURCES
TEST_F(DemoIssueTest, BuildsTheSameBytesEveryTime) {
  std::string dir = testing_support::MakeTempDir();
  std::vector<std::vector<uint8_t>> blocks;
  for (const char* name : {"first", "second"}) {
    tavpack_testing::CommandResult built = tavpack_testing::Build(TAVIRON_DEMO_SOURCES, dir + name);
    ASSERT_EQ(built.exitCode, 0) << built.err;
    std::string bytes = testing_support::ReadFile(dir + name);
    blocks.emplace_back(bytes.begin(), bytes.end());
  }
  // Compares the whole files, while the check against the shipped issue below covers the content
  // block alone.
  EXPECT_TRUE(blocks[0] == blocks[1]) << "two builds of the same sources differ";

  uint32_t offset = 0;
  std::span<const uint8_t> built, shipped;
  std::string error;
  ASSERT_TRUE(LocateContentBlock(blocks[0], offset, built, error)) << error;
  ASSERT_TRUE(LocateContentBlock(issue_.bytes, offset, shipped, error)) << error;
  // With both ends given, std::equal also fails when the lengths differ.
  EXPECT_TRUE(std::equal(built.begin(), built.end(), shipped.begin(), shipped.end()))
      << "the built demo issue is not what its sources make";
}
#endif

}  // namespace
