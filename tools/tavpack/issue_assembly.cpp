/*
 * Builds the contents of an issue from a manifest, in stages that stop at the first fault. Header
 * data and embedded files come first, then the articles are converted and balanced against the
 * pictures already loaded. From them the label database is made, unless the manifest gives one,
 * and the catalogue is treated alike. Only then are references and pages checked, since these
 * checks need the finished files and label names.
 */
#include "tools/tavpack/issue_assembly.h"

#include <algorithm>

#include "article/page_layout.h"
#include "article/source_text.h"
#include "content/label_table.h"
#include "tools/tavpack/article_text.h"
#include "tools/tavpack/embedded_sources.h"
#include "tools/tavpack/file_catalogue.h"
#include "tools/tavpack/host_files.h"
#include "tools/tavpack/label_collection.h"
#include "tools/tavpack/page_checks.h"
#include "tools/tavpack/picture_size.h"
#include "tools/tavpack/reference_check.h"

namespace {

// entry points into the manifest, which must stay unchanged while the assembler runs.
struct SourceArticle {
  const ManifestArticle* entry;
  std::string path;  // as messages show it
  ArticleText text;
};

class Assembler {
 public:
  Assembler(const Manifest& manifest, IssueContents& contents, ReaderFindings& findings,
            PageBalance& balance, SourceError& error)
      : m_(manifest), c_(contents), findings_(findings), balance_(balance), error_(error) {}

  bool Fault(int line, const std::string& message) { return Fail(error_, m_.path, line, message); }

  const ManifestFile* Given(int number) const {
    for (const ManifestFile& file : m_.files)
      if (file.number == number) return &file;
    return nullptr;
  }

  // A slot that holds no bytes counts as absent, whether it was left empty or is a gap in the
  // numbering. Numbers outside the issue are accepted and give false, so callers can pass on what
  // an article or the manifest says.
  bool Exists(int number) const {
    return number >= 1 && number <= static_cast<int>(c_.files.size()) &&
           !c_.files[number - 1].empty();
  }

  bool Header() {
    ContentHeader& h = c_.header;
    h.IssueName = m_.issueName;
    h.FileStem = m_.fileStem;
    h.IssueCaption = m_.issueCaption;
    h.SectionListWidth = static_cast<uint16_t>(m_.sectionListWidth);
    h.ArticleListWidth = static_cast<uint16_t>(m_.articleListWidth);
    h.CentreTitles = static_cast<uint16_t>(m_.centreTitles);
    h.MusicTitles = m_.musicTitles;
    for (const ManifestSection& section : m_.sections) {
      // Taken before the section's own articles are added, so it is the number of its first
      // article, counted from 1: sections of 3 and 2 articles start at 1 and 4.
      h.Sections.push_back({section.title, static_cast<uint16_t>(h.Articles.size() + 1)});
      for (const ManifestArticle& article : section.articles) c_.AddArticle(article.title, {});
    }
    return LoadPalette(m_, c_.palette, error_) && LoadCursors(m_, c_.cursors, error_);
  }

  bool Files() {
    bool generatedCatalogue =
        !Given(kFileCatalogueFile) &&
        std::any_of(m_.files.begin(), m_.files.end(),
                    [](const ManifestFile& f) { return f.catalogueText.has_value(); });
    // The issue always reaches the label database, and the catalogue when one will be generated:
    // if the highest file given is 12 and it has a description, the count is 21. Taking back() as
    // the highest number needs m_.files in ascending order.
    int count = std::max(kLabelDatabaseFile, generatedCatalogue ? kFileCatalogueFile : 0);
    if (!m_.files.empty()) count = std::max(count, m_.files.back().number);
    if (m_.fileCount) {
      // A larger file-count is fine and leaves empty slots at the end; a smaller one would cut off
      // files.
      if (m_.fileCount < count)
        return Fault(m_.fileCountLine, "file-count is " + std::to_string(m_.fileCount) +
                                           " but the issue needs files up to " +
                                           std::to_string(count));
      count = m_.fileCount;
    }
    // Every slot is made now, because the later stages write the generated database and catalogue
    // into theirs without growing the vector.
    c_.files.assign(count, {});
    for (const ManifestFile& file : m_.files)
      if (!LoadEmbeddedFile(m_, file, c_.files[file.number - 1], error_)) return false;
    return true;
  }

  // Goes through sections and articles in the same order as Header, so that texts and titles agree
  // by index.
  bool Articles() {
    for (const ManifestSection& section : m_.sections) {
      for (const ManifestArticle& entry : section.articles) {
        SourceArticle article{&entry, SourcePath(m_, entry.source), {}};
        std::string source;
        std::string problem;
        if (!ReadWholeFile(article.path, source, problem))
          return Fault(entry.line, "cannot read " + article.path + ": " + problem);
        bool ok = true;
        if (entry.format == ArticleFormat::kText)
          ok = ConvertTextArticle(source, {entry.columns, entry.background, entry.hyphenate},
                                  article.text, error_);
        else if (entry.format == ArticleFormat::kLines)
          ok = ConvertLinesArticle(source, article.text, error_);
        else
          article.text = RawArticle(source);
        if (!ok) {
          // The converters get only the text, not its path, so the file name is added to their
          // fault here.
          error_.file = article.path;
          return false;
        }
        // Comes before the bytes are copied, so whatever balancing changes in the text reaches the
        // issue.
        if (entry.format == ArticleFormat::kText && !balance_.off) Balance(article);
        // The article is appended only afterwards, so the size is still its own index from 0.
        c_.texts[articles_.size()] = article.text.bytes;
        articles_.push_back(std::move(article));
      }
    }
    return true;
  }

  // The rows of 16 pixels a picture of the issue takes.
  int PictureRows(int number) const {
    if (!Exists(number)) return 0;
    // Rounds up to whole rows: with cells of 16 pixels, a height of 33 gives (33 + 15) / 16 = 3.
    return (SizeOfPicture(c_.files[number - 1]).height + kCellHeight - 1) / kCellHeight;
  }

  void Balance(SourceArticle& article) {
    std::vector<BalancedPart> parts =
        BalancePages(article.text, [this](int number) { return PictureRows(number); });
    if (!parts.empty()) balance_.articles.push_back({article.path, parts});
  }

  bool HasTextArticles() const {
    return std::any_of(articles_.begin(), articles_.end(), [](const SourceArticle& a) {
      return a.entry->format == ArticleFormat::kText;
    });
  }

  // Fills names_.labels, which References needs, from a given database or from the label lines of
  // the articles. The two sources do not mix: a text article with label lines is refused when file
  // 20 is given.
  bool LabelDatabase() {
    if (const ManifestFile* given = Given(kLabelDatabaseFile)) {
      for (const SourceArticle& article : articles_) {
        if (!CheckDisplayedLines(article.text, article.path, error_)) return false;
        if (article.entry->format != ArticleFormat::kText) continue;
        std::vector<IssueLabel> labels;
        // The labels are only tested for presence and for a line to report, so passing article
        // number 1 each time does no harm.
        if (!CollectLabels(article.text, 1, article.path, labels, error_)) return false;
        if (!labels.empty())
          return Fail(error_, article.path, labels.front().sourceLine,
                      "label lines need the hypertext database to be made from the articles, "
                      "but the manifest gives file 20 at line " +
                          std::to_string(given->line));
      }
      // Its labels are the issue's; links of text articles need them readable.
      std::vector<LabelEntry> entries;
      std::string message;
      const std::vector<uint8_t>& bytes = c_.files[kLabelDatabaseFile - 1];
      if (!ParseLabelDatabase(bytes, static_cast<uint32_t>(c_.texts.size()), entries, message)) {
        // An unreadable database is a fault only if there are text articles. Otherwise its bytes
        // are kept as they are and no label names are known, so a picture description that jumps
        // to a label is refused later.
        if (HasTextArticles())
          return Fault(given->line, "file 20 is not a hypertext database of this issue: " +
                                        CodePageToSource(message, false));
        entries.clear();
      }
      for (const LabelEntry& entry : entries) names_.labels.insert(entry.name);
      return CheckSize(kLabelDatabaseFile, kMaxLabelDatabaseBytes, given->line);
    }
    // One list runs through the calls for all articles, whose numbers count from 1 across the
    // sections.
    std::vector<IssueLabel> labels;
    for (size_t k = 0; k < articles_.size(); ++k)
      if (!CollectLabels(articles_[k].text, static_cast<int>(k + 1), articles_[k].path, labels,
                         error_))
        return false;
    for (const IssueLabel& label : labels) names_.labels.insert(label.name);
    c_.files[kLabelDatabaseFile - 1] = EncodeLabelDatabase(labels);
    if (c_.files[kLabelDatabaseFile - 1].size() > kMaxLabelDatabaseBytes)
      return Fault(0, "the hypertext database of " + std::to_string(labels.size()) + " labels is " +
                          std::to_string(c_.files[kLabelDatabaseFile - 1].size()) +
                          " bytes; at most 65,510 fit");
    return true;
  }

  // The number must lie within the issue's count, because the slot is read without a check.
  bool CheckSize(int number, size_t most, int line) {
    size_t size = c_.files[number - 1].size();
    if (size <= most) return true;
    return Fault(line, "file " + std::to_string(number) + " is " + std::to_string(size) +
                           " bytes; the reader holds at most " + std::to_string(most));
  }

  bool FileCatalogue() {
    if (const ManifestFile* given = Given(kFileCatalogueFile)) {
      // A given catalogue is stored unchanged, so a description in the manifest would be lost; it
      // is refused instead.
      for (const ManifestFile& file : m_.files)
        if (file.catalogueText)
          return Fault(file.line, "the manifest gives file 21 at line " +
                                      std::to_string(given->line) +
                                      ", so descriptions and levels belong in that file");
      return CheckSize(kFileCatalogueFile, kMaxFileCatalogueBytes, given->line);
    }
    // The entries follow the order of m_.files, which must be ascending because the catalogue's
    // lines are.
    std::vector<CatalogueEntry> entries;
    for (const ManifestFile& file : m_.files)
      if (file.catalogueText) entries.push_back({file.number, *file.catalogueText});
    if (entries.empty()) return true;
    // The slot exists because Files counted up to it as soon as one file had a catalogue text.
    c_.files[kFileCatalogueFile - 1] = EncodeFileCatalogue(entries);
    return CheckSize(kFileCatalogueFile, kMaxFileCatalogueBytes, 0);
  }

  // The reader ends the program on a jump to a label it cannot find.
  bool DescriptionJump(const ManifestFile& file) {
    if (!file.catalogueText) return true;
    std::optional<std::string> label = DescriptionJumpLabel(*file.catalogueText);
    if (!label || names_.labels.count(*label)) return true;
    return Fault(file.line, "the description of file " + std::to_string(file.number) +
                                " jumps to label '" + CodePageToSource(*label, false) +
                                "', which no article defines");
  }

  bool References() {
    // One element more than there are files, so that a file number is its own index; element 0
    // stays false. Generated files count as present because their stages ran before.
    names_.files.assign(c_.files.size() + 1, false);
    for (size_t n = 1; n <= c_.files.size(); ++n) names_.files[n] = Exists(static_cast<int>(n));
    for (const SourceArticle& article : articles_) {
      const ManifestArticle& entry = *article.entry;
      if (entry.format != ArticleFormat::kText) continue;
      // A background of 0 means the article has none.
      if (entry.background && !Exists(entry.background))
        return Fault(entry.line, "background " + std::to_string(entry.background) +
                                     " is not a file of the issue");
      if (!CheckReferences(article.text, article.path, names_, error_)) return false;
    }
    for (const ManifestFile& file : m_.files)
      if (!DescriptionJump(file)) return false;
    // The title at index 0 plays no file, so three titles need the first two modules. The cast
    // comes before the subtraction: an empty list gives -1 and the loop does not run, where an
    // unsigned size would wrap.
    int modules = std::min(static_cast<int>(m_.musicTitles.size()) - 1, kMusicModules);
    for (int i = 1; i <= modules; ++i)
      if (!Exists(kFirstMusicFile + i - 1))
        return Fault(m_.musicLine, "music title " + std::to_string(i) + " plays file " +
                                       std::to_string(kFirstMusicFile + i - 1) +
                                       ", which the issue does not have");
    return true;
  }

  bool Pages() {
    std::vector<PagedArticle> paged;
    // The pointers stay valid because articles_ no longer grows at this stage.
    for (const SourceArticle& article : articles_) paged.push_back({&article.text, article.path});
    return CheckArticlePages(paged, c_, findings_, error_);
  }

  bool Run() {
    // Old contents are dropped first. After a fault the contents stay partly filled, so the caller
    // must heed the result.
    c_ = IssueContents{};
    // && runs the stages from left to right and skips the rest after a fault. The order matters:
    // Articles needs the loaded pictures and the texts made in Header, and References needs the
    // label names.
    return Header() && Files() && Articles() && LabelDatabase() && FileCatalogue() &&
           References() && Pages();
  }

 private:
  const Manifest& m_;
  IssueContents& c_;
  ReaderFindings& findings_;
  PageBalance& balance_;
  SourceError& error_;
  // In issue order: element k belongs to c_.texts[k] and is article k + 1.
  std::vector<SourceArticle> articles_;
  IssueNames names_;
};

}  // namespace

bool AssembleIssue(const Manifest& manifest, IssueContents& contents, ReaderFindings& findings,
                   PageBalance& balance, SourceError& error) {
  return Assembler(manifest, contents, findings, balance, error).Run();
}
