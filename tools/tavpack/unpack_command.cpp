// tavpack unpack: an issue back into a source folder. Articles come out in
// the lines format (readable UTF-8, one stored line per source line) or,
// when that cannot hold them exactly, raw; pictures as .lbm; the
// hypertext database and the FileCatalogue as files of their own unless
// the build would make the same bytes from the articles and descriptions.
// Every file comes from the folder, none from an interface set. What the
// reader loads but build refuses is repaired, with a note in the manifest:
// palette components above 63 are clamped, and the music menu ends before
// a title that plays a missing module. What the reader shows badly or
// stops on is kept as it is, and the manifest asks build to warn of it.
#include <algorithm>
#include <cctype>
#include <set>
#include <span>

#include "article/source_text.h"
#include "content/content_writer.h"
#include "content/label_table.h"
#include "picture/lbm_encoder.h"
#include "tools/tavpack/article_text.h"
#include "tools/tavpack/commands.h"
#include "tools/tavpack/embedded_sources.h"
#include "tools/tavpack/file_catalogue.h"
#include "tools/tavpack/file_roles.h"
#include "tools/tavpack/host_files.h"
#include "tools/tavpack/issue_assembly.h"
#include "tools/tavpack/label_collection.h"
#include "tools/tavpack/manifest.h"
#include "tools/tavpack/page_checks.h"
#include "tools/tavpack/section_checks.h"
#include "tools/tavpack/stored_lines.h"

namespace {

std::string Number3(size_t n) { return std::to_string(1000 + n).substr(1); }

std::string AsString(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::string Value(const std::string& bytes) { return CodePageToSource(bytes, true); }

// The article as lines-format source, when that gives back its bytes.
bool LinesSource(const std::vector<uint8_t>& bytes, std::string& source) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!text.empty() && text.substr(text.size() < 2 ? 0 : text.size() - 2) != "\r\n") return false;
  source.clear();
  for (std::string_view line : StoredLines(text)) source += CodePageToSource(line, false) + "\n";
  ArticleText back;
  SourceError ignored;
  return ConvertLinesArticle(source, back, ignored) && back.bytes == bytes;
}

// True when build, given no file 20, makes these bytes from the articles.
bool LabelDatabaseRegenerates(const IssueContents& c) {
  std::vector<IssueLabel> labels;
  SourceError ignored;
  for (size_t k = 0; k < c.texts.size(); ++k) {
    std::string_view text(reinterpret_cast<const char*>(c.texts[k].data()), c.texts[k].size());
    if (!CollectLabels(RawArticle(text), static_cast<int>(k + 1), "", labels, ignored))
      return false;
  }
  return c.files.size() >= kLabelDatabaseFile &&
         EncodeLabelDatabase(labels) == c.files[kLabelDatabaseFile - 1];
}

// The names of the labels in file 20, as build reads them.
std::set<std::string> DatabaseLabels(const IssueContents& c) {
  std::set<std::string> names;
  std::vector<LabelEntry> entries;
  std::string ignored;
  if (c.files.size() >= kLabelDatabaseFile &&
      ParseLabelDatabase(c.files[kLabelDatabaseFile - 1], static_cast<uint32_t>(c.texts.size()),
                         entries, ignored))
    for (const LabelEntry& entry : entries) names.insert(entry.name);
  return names;
}

// The catalogue as per-file descriptions, when build makes the same bytes
// from them and takes every jump to a label.
bool CatalogueEntries(const IssueContents& c, std::vector<CatalogueEntry>& entries) {
  entries.clear();
  if (c.files.size() < kFileCatalogueFile) return true;
  if (!DecodeFileCatalogue(c.files[kFileCatalogueFile - 1], entries)) return false;
  const std::set<std::string> labels = DatabaseLabels(c);
  int previous = 0;
  for (const CatalogueEntry& entry : entries) {
    std::optional<std::string> jump = DescriptionJumpLabel(entry.text);
    bool describable =
        entry.number > previous && entry.number <= static_cast<int>(c.files.size()) &&
        entry.number != kLabelDatabaseFile && entry.number != kFileCatalogueFile &&
        !c.files[entry.number - 1].empty() && !entry.text.empty() && entry.text.size() <= 255 &&
        entry.text.find_first_of("\r\n") == std::string::npos && (!jump || labels.count(*jump));
    if (!describable) return false;
    previous = entry.number;
  }
  return true;
}

// Whether build finds in the issue what the reader shows badly or stops
// on; it finds the same in the unpacked folder, whose articles, sections
// and files are the issue's bytes.
bool ShowsSomethingBadly(const IssueContents& c) {
  Manifest sections;
  for (const Section& section : c.header.Sections)
    sections.sections.push_back({section.title, {}, 0});
  std::vector<ArticleText> texts;
  for (const std::vector<uint8_t>& text : c.texts)
    texts.push_back(RawArticle({reinterpret_cast<const char*>(text.data()), text.size()}));
  std::vector<PagedArticle> paged;
  for (const ArticleText& text : texts) paged.push_back({&text, ""});
  ReaderFindings refusing;
  SourceError first;
  return !CheckSectionList(sections, refusing, first) ||
         !CheckArticlePages(paged, c, refusing, first);
}

bool HasFile(const IssueContents& c, int n) {
  return n <= static_cast<int>(c.files.size()) && !c.files[n - 1].empty();
}

// The palette with its components above 63, which the reader cannot show,
// clamped; the colours clamped go into a note.
std::string ClampedPalette(const IssueContents& c, std::string& note) {
  std::string palette(c.palette.begin(), c.palette.end());
  std::string colours;
  size_t lastColour = palette.size();
  for (size_t i = 0; i < palette.size(); ++i) {
    if (static_cast<uint8_t>(palette[i]) <= kMostPaletteComponent) continue;
    palette[i] = static_cast<char>(kMostPaletteComponent);
    if (i / 3 != lastColour) colours += (colours.empty() ? "" : " ") + std::to_string(i / 3);
    lastColour = i / 3;
  }
  if (!colours.empty())
    note = "# The issue's palette has components above 63 in colours " + colours +
           ";\n# palette.pal holds them as 63, the most the reader shows.\n";
  return palette;
}

// The music menu as build takes it: it ends before the first title that
// plays a module the issue does not have, and the titles left out stay as
// comments; the last entry, which switches the music off, is kept.
std::string MusicBlock(const IssueContents& c) {
  if (c.header.MusicTitles.empty()) return "";
  const size_t off = c.header.MusicTitles.size() - 1;
  size_t kept = 0;
  while (kept < off && (kept >= kMusicModules || HasFile(c, kFirstMusicFile + kept))) ++kept;
  std::string m = "\n[music]\n";
  for (size_t i = 0; i < kept; ++i) m += "title = " + Value(c.header.MusicTitles[i]) + "\n";
  if (kept < off) {
    m += "# Left out: the issue has no file " + std::to_string(kFirstMusicFile + kept) +
         " for the first of these titles to play.\n";
    for (size_t i = kept; i < off; ++i) m += "# title = " + Value(c.header.MusicTitles[i]) + "\n";
  }
  return m + "title = " + Value(c.header.MusicTitles[off]) + "\n";
}

// The fixed-role files the issue goes without, for leave-empty.
std::string AbsentRoles(const IssueContents& c) {
  std::string numbers;
  for (int n : InterfaceRoles())
    if (!HasFile(c, n)) numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
  return numbers;
}

bool IsLevel(const std::string& text) {
  return !text.empty() && text.size() <= 2 && std::all_of(text.begin(), text.end(), ::isdigit) &&
         (text.size() == 1 || text[0] != '0') && std::stoi(text) <= 16;
}

std::string FileName(const IssueContents& c, size_t n) {
  const std::vector<uint8_t>& bytes = c.files[n - 1];
  std::string message;
  if (n != kLabelDatabaseFile && n != kFileCatalogueFile && CheckPictureLayout(bytes, message))
    return "files/" + Number3(n) + ".lbm";
  bool module = bytes.size() >= 48 &&
                std::string_view(reinterpret_cast<const char*>(bytes.data()) + 44, 4) == "SCRM";
  return "files/" + Number3(n) + (module ? ".s3m" : ".dat");
}

}  // namespace

std::map<std::string, std::string> UnpackIssue(const IssueContents& c) {
  std::map<std::string, std::string> folder;
  std::string m = "# Unpacked by tavpack: build this folder to get the same issue again.\n\n";
  m += "[issue]\n";
  m += "name = " + Value(c.header.IssueName) + "\n";
  m += "stem = " + Value(c.header.FileStem) + "\n";
  m += "caption = " + Value(c.header.IssueCaption) + "\n";
  m += "section-list-width = " + std::to_string(c.header.SectionListWidth) + "\n";
  m += "article-list-width = " + std::to_string(c.header.ArticleListWidth) + "\n";
  m += "centre-titles = " + std::to_string(c.header.CentreTitles) + "\n";
  std::string paletteNote;
  folder["palette.pal"] = ClampedPalette(c, paletteNote);
  m += paletteNote + "palette = palette.pal\ncursors = cursors.bin\n";
  m += "file-count = " + std::to_string(c.files.size()) + "\n";
  folder["cursors.bin"] = std::string(c.cursors.begin(), c.cursors.end());
  m += "# Every file is in this folder; none comes from an interface set.\ninterface = none\n";
  std::string absent = AbsentRoles(c);
  if (!absent.empty())
    m += "# The issue goes without these fixed-role files.\nleave-empty = " + absent + "\n";
  if (ShowsSomethingBadly(c))
    m += "# The issue was unpacked as the reader loads it: what the reader shows badly\n"
         "# or stops on is reported with its file and line, not refused (without this\n"
         "# line build refuses it, as it does in an editor's sources).\n"
         "checks = warn\n";
  m += MusicBlock(c);

  const ContentHeader& h = c.header;
  for (size_t s = 0; s < h.Sections.size(); ++s) {
    m += "\n[section]\ntitle = " + Value(h.Sections[s].title) + "\n";
    size_t end = s + 1 < h.Sections.size() ? h.Sections[s + 1].firstArticle : h.Articles.size() + 1;
    for (size_t a = h.Sections[s].firstArticle; a < end; ++a) {
      const std::vector<uint8_t>& text = c.texts[a - 1];
      std::string source;
      bool lines = LinesSource(text, source);
      std::string path = "articles/" + Number3(a) + (lines ? ".txt" : ".raw");
      folder[path] = lines ? source : AsString(text);
      m += "\n[article]\ntitle = " + Value(h.Articles[a - 1].title) + "\nsource = " + path +
           "\nformat = " + (lines ? "lines" : "raw") + "\n";
    }
  }

  std::vector<CatalogueEntry> catalogue;
  bool describe = CatalogueEntries(c, catalogue);
  bool regenerateLabels = LabelDatabaseRegenerates(c);
  for (size_t n = 1; n <= c.files.size(); ++n) {
    bool generated =
        (n == kLabelDatabaseFile && regenerateLabels) || (n == kFileCatalogueFile && describe);
    bool explicitEmpty = n == kLabelDatabaseFile && !regenerateLabels;
    if (generated || (c.files[n - 1].empty() && !explicitEmpty)) continue;
    std::string path = FileName(c, n);
    folder[path] = AsString(c.files[n - 1]);
    m += "\n[file " + std::to_string(n) + "]\nsource = " + path + "\n";
    if (path.size() > 4 && path.substr(path.size() - 4) != ".lbm") m += "format = raw\n";
    for (const CatalogueEntry& entry : catalogue)
      if (describe && entry.number == static_cast<int>(n))
        m += IsLevel(entry.text) ? "level = " + entry.text + "\n"
                                 : "description = " + Value(entry.text) + "\n";
  }
  folder[kManifestName] = m;
  return folder;
}

int RunUnpack(const std::string& issue, const std::string& target, std::ostream& out,
              std::ostream& err) {
  std::string bytes;
  std::string problem;
  if (!ReadWholeFile(issue, bytes, problem)) {
    err << "tavpack: " << issue << ": " << problem << "\n";
    return 1;
  }
  std::span<const uint8_t> whole(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  IssueContents contents;
  if (!ReadIssueContents(whole, contents, problem)) {
    err << "tavpack: " << issue
        << ": not an issue the reader can load: " << CodePageToSource(problem, false) << "\n";
    return 1;
  }
  std::map<std::string, std::string> folder = UnpackIssue(contents);
  if (!WriteFolder(target, folder, problem)) {
    err << "tavpack: " << problem << "\n";
    return 1;
  }
  out << target << ": " << folder.size() << " files\n";
  return 0;
}
