// tavpack list: what an issue holds.
#include <iomanip>
#include <sstream>

#include "article/source_text.h"
#include "content/content_writer.h"
#include "content/label_table.h"
#include "tools/tavpack/commands.h"
#include "tools/tavpack/file_catalogue.h"
#include "tools/tavpack/file_roles.h"
#include "tools/tavpack/host_files.h"
#include "tools/tavpack/issue_assembly.h"

namespace {

std::string Shown(const std::string& bytes) { return CodePageToSource(bytes, false); }

// Shown, padded to width characters of the stored text.
std::string Padded(const std::string& bytes, size_t width) {
  // The width is measured on the stored bytes, one per character, because an accented letter grows
  // to several bytes once Shown has converted it and would shift the columns. Text at or over the
  // width is printed whole; the size test also keeps the unsigned subtraction from wrapping.
  return Shown(bytes) + std::string(bytes.size() < width ? width - bytes.size() : 0, ' ');
}

}  // namespace

// Builds the whole listing as one string, so that the caller prints it only once it is complete.
// Expects contents that ReadIssueContents has accepted, with one text for each article in the
// header.
std::string ListIssue(const IssueContents& c, uint32_t contentOffset) {
  const ContentHeader& h = c.header;
  std::ostringstream out;
  out << "content offset      " << contentOffset << (contentOffset == 0 ? " (bare)" : "") << "\n"
      << "name                " << Shown(h.IssueName) << "\n"
      << "file stem           " << Shown(h.FileStem) << "\n"
      << "caption             " << Shown(h.IssueCaption) << "\n"
      << "section list width  " << h.SectionListWidth << "\n"
      << "article list width  " << h.ArticleListWidth << "\n"
      << "centre titles       " << h.CentreTitles << (h.CentreTitles == 1 ? " (centred)" : "")
      << "\n";

  out << "\nmusic titles: " << h.MusicTitles.size() << "\n";
  for (size_t i = 0; i < h.MusicTitles.size(); ++i)
    out << "  " << std::setw(2) << i + 1 << "  " << Shown(h.MusicTitles[i]) << "\n";

  out << "\nsections: " << h.Sections.size() << "\n";
  for (size_t s = 0; s < h.Sections.size(); ++s) {
    size_t first = h.Sections[s].firstArticle;
    // Articles count from 1 and a section ends where the next one begins; the last ends at the
    // article count plus one. With sections starting at 1 and 4 and 6 articles this prints 1-3 and
    // 4-6.
    size_t end = s + 1 < h.Sections.size() ? h.Sections[s + 1].firstArticle : h.Articles.size() + 1;
    out << "  " << std::setw(2) << s + 1 << "  " << Padded(h.Sections[s].title, 40) << "  articles "
        << first << "-" << end - 1 << "\n";
  }

  out << "\narticles: " << h.Articles.size() << "\n";
  for (size_t a = 0; a < h.Articles.size(); ++a)
    out << "  " << std::setw(3) << a + 1 << "  " << std::setw(8) << c.texts[a].size() << " bytes  "
        << Shown(h.Articles[a].title) << "\n";

  std::vector<CatalogueEntry> catalogue;
  // File numbers count from 1, so file n lies at index n - 1, and an issue too short to hold the
  // catalogue leaves the list empty.
  if (c.files.size() >= kFileCatalogueFile)
    DecodeFileCatalogue(c.files[kFileCatalogueFile - 1], catalogue);
  size_t present = 0;
  for (const auto& file : c.files) present += !file.empty();
  out << "\nfiles: " << present << " of " << c.files.size() << " numbers\n";
  for (size_t n = 1; n <= c.files.size(); ++n) {
    if (c.files[n - 1].empty()) continue;
    out << "  " << std::setw(3) << n << "  " << std::setw(8) << c.files[n - 1].size() << " bytes  ";
    std::string role = FileRole(static_cast<int>(n));
    // Catalogue texts follow the fixed role after a comma, or stand alone when the file has none.
    for (const CatalogueEntry& entry : catalogue)
      if (entry.number == static_cast<int>(n))
        role += (role.empty() ? "" : ", ") + std::string("catalogue: ") + Shown(entry.text);
    out << role << "\n";
  }

  std::vector<LabelEntry> labels;
  std::string message;
  out << "\nlabels: ";
  // The size test must come first, as the parse indexes the file. When it fails, message stays
  // empty and no bracketed reason is printed.
  if (c.files.size() < kLabelDatabaseFile ||
      !ParseLabelDatabase(c.files[kLabelDatabaseFile - 1], static_cast<uint32_t>(c.texts.size()),
                          labels, message)) {
    out << "none readable" << (message.empty() ? "" : " (" + Shown(message) + ")") << "\n";
  } else {
    out << labels.size() << "\n";
    for (const LabelEntry& label : labels)
      out << "  " << Padded(label.name, 16) << "  article " << std::setw(3) << label.article
          << "  line " << label.line << "\n";
  }
  return out.str();
}

// Returns 0 when the listing was written and 1 on a failure, which goes to err before anything has
// reached out.
int RunList(const std::string& issue, std::ostream& out, std::ostream& err) {
  std::string bytes;
  std::string problem;
  if (!ReadWholeFile(issue, bytes, problem)) {
    err << "tavpack: " << issue << ": " << problem << "\n";
    return 1;
  }
  // A view into bytes, which therefore has to stay alive and unchanged until the contents are
  // read.
  std::span<const uint8_t> whole(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  IssueContents contents;
  uint32_t contentOffset = 0;
  std::span<const uint8_t> block;
  if (!LocateContentBlock(whole, contentOffset, block, problem) ||
      !ReadIssueContents(whole, contents, problem)) {
    err << "tavpack: " << issue << ": not an issue the reader can load: " << Shown(problem) << "\n";
    return 1;
  }
  out << "issue file          " << issue << "\n" << ListIssue(contents, contentOffset);
  return 0;
}
