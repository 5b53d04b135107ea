/*
 * Turns the text of a manifest into a checked Manifest, stopping at the first fault with its line
 * number. ReadManifest finds and loads the file, then hands it to a ManifestReader, whose Read
 * splits it into blocks, tests the keys of each against the KnownBlocks table and passes the block
 * to the handler for its kind. Handlers fill the shared manifest in source order, so an article
 * joins the section read last. Checks that compare blocks with each other wait until all blocks
 * are read, since [issue] may stand after the files. After a failure the manifest may be partly
 * filled.
 */
#include "tools/tavpack/manifest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "article/source_text.h"
#include "content/content_header.h"
#include "content/content_layout.h"
#include "tools/tavpack/file_roles.h"
#include "tools/tavpack/host_files.h"
#include "tools/tavpack/ini_text.h"

namespace fs = std::filesystem;

namespace {

// Brightness (1 to 9) plus the level must stay within the divisor table's 25 entries.
constexpr int kMaxPictureLevel = 16;

// The keys a block may hold; the first group is required.
struct BlockKeys {
  std::set<std::string> required;
  std::set<std::string> optional;
  // May be given any number of times, or not at all.
  std::set<std::string> repeatable;
};

// The table only decides which keys are accepted. A new key also needs a branch in the handler of
// its block, or it would be accepted and silently ignored; a new block needs its own case in Read,
// where unmatched names fall through to File.
const std::map<std::string, BlockKeys>& KnownBlocks() {
  static const std::map<std::string, BlockKeys> blocks = {
      {"issue",
       {{"name", "stem", "caption", "section-list-width", "article-list-width"},
        {"centre-titles", "file-count", "palette", "cursors", "interface", "leave-empty", "checks"},
        {}}},
      {"music", {{}, {}, {"title"}}},
      {"section", {{"title"}, {}, {}}},
      {"article", {{"title", "source"}, {"format", "columns", "background", "hyphenate"}, {}}},
      {"file", {{"source"}, {"format", "description", "level"}, {}}},
  };
  return blocks;
}

// Serves one manifest: the seen flag and the article count start fresh with the object and are
// never reset. It keeps references, so the manifest and the error must outlive it.
class ManifestReader {
 public:
  ManifestReader(Manifest& manifest, SourceError& error) : manifest_(manifest), error_(error) {}

  // Handlers return this result as their own, or store it in ok, so it has to be false for the
  // reading to stop.
  bool Fault(int line, const std::string& message) {
    return Fail(error_, manifest_.path, line, message);
  }

  // Checks that a block holds known keys, each once unless repeatable, and
  // every required one.
  bool CheckKeys(const IniBlock& block) {
    // at() throws on a name missing from the table, so Read tests the block name before it calls
    // this.
    const BlockKeys& keys = KnownBlocks().at(block.name);
    std::set<std::string> seen;
    for (const IniEntry& entry : block.entries) {
      bool known = keys.required.count(entry.key) || keys.optional.count(entry.key) ||
                   keys.repeatable.count(entry.key);
      if (!known)
        return Fault(entry.line, "unknown key '" + entry.key + "' in [" + block.name + "]");
      // Repeatable keys are left out of seen by the short circuit. A key listed as both repeatable
      // and required would therefore always be reported as missing; the table has none.
      if (!keys.repeatable.count(entry.key) && !seen.insert(entry.key).second)
        return Fault(entry.line, "key '" + entry.key + "' is given twice");
    }
    for (const std::string& key : keys.required)
      if (!seen.count(key))
        return Fault(block.line, "[" + block.name + "] needs '" + key + " = ...'");
    return true;
  }

  // A text value in code-page bytes, not empty, at most maxBytes long.
  bool Text(const IniEntry& entry, size_t maxBytes, std::string& bytes) {
    ConversionError problem;
    if (!SourceToCodePage(entry.value, bytes, problem)) {
      // The column counts from the start of the value; the message names the key.
      return Fault(entry.line, entry.key + ": " + problem.message + " (character " +
                                   std::to_string(problem.column) + " of the value)");
    }
    if (bytes.empty()) return Fault(entry.line, entry.key + " must not be empty");
    // The limit applies after conversion, where a character takes one byte: 40 accented letters
    // count as 40 here, though they take 80 bytes in UTF-8.
    if (bytes.size() > maxBytes)
      return Fault(entry.line, entry.key + " is " + std::to_string(bytes.size()) +
                                   " characters long; at most " + std::to_string(maxBytes) +
                                   " fit");
    if (bytes.find_first_of("\r\n") != std::string::npos)
      return Fault(entry.line, entry.key + " must not hold a line end");
    return true;
  }

  // Accepts plain decimal digits only, so a sign, a space or an empty value is refused, while 007
  // reads as 7. On failure number keeps its old value.
  bool Number(const std::string& what, const std::string& value, int line, int min, int max,
              int& number) {
    bool digits =
        !value.empty() && value.size() <= 6 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(value) < min || std::stoi(value) > max)
      return Fault(line, what + " must be a number from " + std::to_string(min) + " to " +
                             std::to_string(max) + ", not '" + value + "'");
    number = std::stoi(value);
    return true;
  }

  bool Number(const IniEntry& entry, int min, int max, int& number) {
    return Number(entry.key, entry.value, entry.line, min, max, number);
  }

  bool Path(const IniEntry& entry, std::string& path) {
    fs::path relative(entry.value);
    if (relative.is_absolute() || entry.value.empty())
      return Fault(entry.line, entry.key + " must name a file inside the source folder");
    path = entry.value;
    return true;
  }

  // "none", or the folder of an interface set (which may lie outside).
  bool Interface(const IniEntry& entry) {
    manifest_.interfaceLine = entry.line;
    if (entry.value.empty()) return Fault(entry.line, "interface must name a folder, or be none");
    manifest_.interfaceSource =
        entry.value == "none" ? InterfaceSource::kNone : InterfaceSource::kFolder;
    manifest_.interfaceFolder = entry.value == "none" ? "" : entry.value;
    return true;
  }

  // Numbers of fixed-role files, separated by spaces.
  bool LeaveEmpty(const IniEntry& entry) {
    manifest_.leftEmptyLine = entry.line;
    std::istringstream words(entry.value);
    std::string word;
    // Extraction skips any run of white space, so a value of blanks alone yields no word and is
    // refused after the loop.
    while (words >> word) {
      int number = 0;
      if (!Number("a leave-empty number", word, entry.line, 1, kMaxFiles, number)) return false;
      const std::vector<int>& roles = InterfaceRoles();
      if (std::find(roles.begin(), roles.end(), number) == roles.end())
        return Fault(entry.line, "leave-empty names fixed-role files only; file " + word +
                                     " has no role of its own");
      manifest_.leftEmpty.push_back(number);
    }
    if (manifest_.leftEmpty.empty())
      return Fault(entry.line, "leave-empty needs the numbers of the files to leave out");
    // Read looks numbers up here with a binary search, which needs ascending order.
    std::sort(manifest_.leftEmpty.begin(), manifest_.leftEmpty.end());
    return true;
  }

  // Both words must match exactly, in lower case. Without the key warnOnly stays false, the same
  // as refuse.
  bool Checks(const IniEntry& entry) {
    if (entry.value != "warn" && entry.value != "refuse")
      return Fault(entry.line, "checks must be refuse or warn, not '" + entry.value + "'");
    manifest_.warnOnly = entry.value == "warn";
    return true;
  }

  // CheckKeys has already established that each key is known and given once, so at most one test
  // below matches an entry and ok holds the result of that one.
  bool Issue(const IniBlock& block) {
    if (seenIssue_) return Fault(block.line, "[issue] is given twice");
    seenIssue_ = true;
    for (const IniEntry& e : block.entries) {
      bool ok = true;
      if (e.key == "name") ok = Text(e, kIssueNameChars, manifest_.issueName);
      if (e.key == "stem") ok = Text(e, kFileStemChars, manifest_.fileStem);
      if (e.key == "caption") ok = Text(e, kIssueCaptionChars, manifest_.issueCaption);
      if (e.key == "section-list-width")
        ok = Number(e, 0, kMaxListWidth, manifest_.sectionListWidth);
      if (e.key == "article-list-width")
        ok = Number(e, 0, kMaxArticleListWidth, manifest_.articleListWidth);
      if (e.key == "centre-titles") ok = Number(e, 0, 65535, manifest_.centreTitles);
      if (e.key == "file-count") {
        ok = Number(e, 1, kMaxFiles, manifest_.fileCount);
        // Kept because the count can be compared with the file numbers only after the last block,
        // and the message should still point at this line.
        manifest_.fileCountLine = e.line;
      }
      if (e.key == "palette") {
        ok = Path(e, manifest_.palette);
        manifest_.paletteLine = e.line;
      }
      if (e.key == "cursors") {
        ok = Path(e, manifest_.cursors);
        manifest_.cursorsLine = e.line;
      }
      if (e.key == "interface") ok = Interface(e);
      if (e.key == "leave-empty") ok = LeaveEmpty(e);
      if (e.key == "checks") ok = Checks(e);
      if (!ok) return false;
    }
    return true;
  }

  bool Music(const IniBlock& block) {
    // The line number doubles as the mark that a [music] block was seen, which works because 0
    // stands for none.
    if (manifest_.musicLine) return Fault(block.line, "[music] is given twice");
    manifest_.musicLine = block.line;
    for (const IniEntry& e : block.entries) {
      // Tested before the title is added, so exactly kMaxMusicEntries titles are accepted and the
      // fault names the first one too many.
      if (manifest_.musicTitles.size() == kMaxMusicEntries)
        return Fault(e.line, "more than " + std::to_string(kMaxMusicEntries) + " music titles");
      std::string title;
      if (!Text(e, kMusicTitleChars, title)) return false;
      manifest_.musicTitles.push_back(title);
    }
    return true;
  }

  bool Section(const IniBlock& block) {
    if (manifest_.sections.size() == kMaxSections)
      return Fault(block.line, "more than " + std::to_string(kMaxSections) + " sections");
    ManifestSection section;
    section.line = block.line;
    // Takes every entry as the title, which holds only while the table allows a section no other
    // key.
    for (const IniEntry& e : block.entries)
      if (!Text(e, kTitleChars, section.title)) return false;
    manifest_.sections.push_back(section);
    return true;
  }

  bool Article(const IniBlock& block) {
    if (manifest_.sections.empty())
      return Fault(block.line, "an [article] must follow the [section] it belongs to");
    // Counts over all sections, since the limit is on the whole issue and not on one section.
    if (++articleCount_ > kMaxArticles)
      return Fault(block.line, "more than " + std::to_string(kMaxArticles) + " articles");
    ManifestArticle article;
    article.line = block.line;
    // Points at the last layout key seen in block.entries, to name it and its line in the fault
    // after the loop.
    const IniEntry* layoutKey = nullptr;
    for (const IniEntry& e : block.entries) {
      bool ok = true;
      if (e.key == "title") ok = Text(e, kTitleChars, article.title);
      if (e.key == "source") ok = Path(e, article.source);
      if (e.key == "columns") ok = Number(e, 1, 2, article.columns);
      if (e.key == "background") ok = Number(e, 1, kMaxFiles, article.background);
      if (e.key == "hyphenate") {
        int hyphenate = 1;
        ok = Number(e, 0, 1, hyphenate);
        article.hyphenate = hyphenate == 1;
      }
      if (e.key == "columns" || e.key == "background" || e.key == "hyphenate") layoutKey = &e;
      if (e.key == "format") {
        if (e.value == "text")
          article.format = ArticleFormat::kText;
        else if (e.value == "lines")
          article.format = ArticleFormat::kLines;
        else if (e.value == "raw")
          article.format = ArticleFormat::kRaw;
        else
          ok = Fault(e.line, "format must be text, lines or raw, not '" + e.value + "'");
      }
      if (!ok) return false;
    }
    // Has to wait for the end of the block because format may follow the layout keys: columns = 2
    // and then format = raw is refused at the line of columns.
    if (layoutKey && article.format != ArticleFormat::kText)
      return Fault(layoutKey->line, layoutKey->key + " applies to articles of format text only");
    manifest_.sections.back().articles.push_back(article);
    return true;
  }

  // The number comes from the block's argument, not from a key, and may be given in any order;
  // Read sorts the files afterwards.
  bool File(const IniBlock& block) {
    ManifestFile file;
    file.line = block.line;
    if (!Number("the file number", block.argument, block.line, 1, kMaxFiles, file.number))
      return false;
    for (const ManifestFile& other : manifest_.files)
      if (other.number == file.number)
        return Fault(block.line, "file " + std::to_string(file.number) +
                                     " is given twice (first at line " +
                                     std::to_string(other.line) + ")");
    // Stays empty until a format key is met, so that an explicit raw on a .png file is told apart
    // from no format at all.
    std::optional<FileFormat> format;
    for (const IniEntry& e : block.entries) {
      bool ok = true;
      if (e.key == "source") ok = Path(e, file.source);
      if (e.key == "format") {
        if (e.value == "picture")
          format = FileFormat::kPicture;
        else if (e.value == "raw")
          format = FileFormat::kRaw;
        else
          ok = Fault(e.line, "format must be picture or raw, not '" + e.value + "'");
      }
      if (e.key == "description" || e.key == "level") {
        // CheckKeys catches one key given twice but not this pair, and both would write the same
        // catalogueText.
        if (file.catalogueText)
          return Fault(e.line, "a file has either a description or a level, not both");
        std::string text;
        if (e.key == "level") {
          int level = 0;
          ok = Number(e, 0, kMaxPictureLevel, level);
          // Written back from the number, so leading zeros vanish: a level of 07 is stored as the
          // text 7.
          text = std::to_string(level);
        } else {
          ok = Text(e, 255, text);
        }
        file.catalogueText = text;
      }
      if (!ok) return false;
    }
    // Works wherever format and source stand in the block, as both are known by now and source is
    // a required key.
    file.format = format.value_or(FormatOfSource(file.source));
    manifest_.files.push_back(file);
    return true;
  }

  // Each block passes three tests before its handler runs: a known name, no argument unless it is
  // a file, and proper keys. The handlers rely on them and do not repeat them.
  bool Read(const std::string& text) {
    std::vector<IniBlock> blocks;
    int line = 0;
    std::string message;
    if (!ParseIniText(text, blocks, line, message)) return Fault(line, message);
    for (const IniBlock& block : blocks) {
      if (!KnownBlocks().count(block.name))
        return Fault(block.line, "unknown block [" + block.name + "]");
      if (block.name != "file" && !block.argument.empty())
        return Fault(block.line, "[" + block.name + "] takes no argument");
      if (!CheckKeys(block)) return false;
      bool ok = block.name == "issue"     ? Issue(block)
                : block.name == "music"   ? Music(block)
                : block.name == "section" ? Section(block)
                : block.name == "article" ? Article(block)
                                          : File(block);
      if (!ok) return false;
    }
    if (!seenIssue_) return Fault(0, "the manifest has no [issue] block");
    // Puts the highest number last for the file-count test below and gives the manifest the
    // ascending order it promises.
    std::sort(manifest_.files.begin(), manifest_.files.end(),
              [](const ManifestFile& a, const ManifestFile& b) { return a.number < b.number; });
    // A fileCount of 0 means the key was absent, so nothing limits the numbers. With file-count =
    // 20, a file 21 is refused and a file 20 passes.
    if (manifest_.fileCount && !manifest_.files.empty() &&
        manifest_.files.back().number > manifest_.fileCount)
      return Fault(manifest_.fileCountLine,
                   "file-count is " + std::to_string(manifest_.fileCount) + " but file " +
                       std::to_string(manifest_.files.back().number) + " is given");
    for (const ManifestFile& file : manifest_.files)
      if (std::binary_search(manifest_.leftEmpty.begin(), manifest_.leftEmpty.end(), file.number))
        return Fault(manifest_.leftEmptyLine,
                     "leave-empty names file " + std::to_string(file.number) +
                         ", which the manifest gives at line " + std::to_string(file.line));
    return true;
  }

 private:
  Manifest& manifest_;
  SourceError& error_;
  bool seenIssue_ = false;
  int articleCount_ = 0;
};

}  // namespace

// Clears whatever the manifest held before. The path is set before the file is read, so that a
// read failure can name it too.
bool ReadManifest(const std::string& source, Manifest& manifest, SourceError& error) {
  manifest = Manifest{};
  fs::path path(source);
  if (IsDirectory(source)) path /= kManifestName;
  manifest.path = path.lexically_normal().string();
  // A bare issue.txt has no parent path, so the folder becomes the current one; for the directory
  // src/a it is src/a itself.
  manifest.folder = path.parent_path().empty() ? "." : path.parent_path().string();
  std::string text;
  std::string problem;
  if (!ReadWholeFile(manifest.path, text, problem)) return Fail(error, manifest.path, 0, problem);
  return ManifestReader(manifest, error).Read(text);
}

// Goes by the extension alone, in either case, and never opens the file: Cover.PNG is a picture, a
// name without an extension is raw.
FileFormat FormatOfSource(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes of a non-ASCII name can be.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".png" || extension == ".lbm" ? FileFormat::kPicture : FileFormat::kRaw;
}

// Joins and tidies the path as text, without touching the disk: folder src and ./a.txt give
// src/a.txt. An absolute second path replaces the folder, as the / operator of std::filesystem
// does.
std::string SourcePath(const Manifest& manifest, const std::string& relative) {
  return (fs::path(manifest.folder) / relative).lexically_normal().string();
}
