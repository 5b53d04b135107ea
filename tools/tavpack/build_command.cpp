// tavpack build: the source folder becomes the issue file.
#include <filesystem>

#include "article/source_text.h"
#include "content/content_writer.h"
#include "tools/tavpack/commands.h"
#include "tools/tavpack/host_files.h"
#include "tools/tavpack/interface_set.h"
#include "tools/tavpack/issue_assembly.h"
#include "tools/tavpack/manifest.h"
#include "tools/tavpack/reader_findings.h"
#include "tools/tavpack/section_checks.h"

namespace {

constexpr const char* kReaderName = "taviron4";

// Takes the path given with --reader, or else kReaderName in tavpack's own directory. Only the
// second case needs OwnDirectory, so a named reader works even when that directory cannot be told.
bool ReadReader(const BuildRequest& request, std::vector<uint8_t>& reader, std::string& problem) {
  std::string path = request.reader;
  if (path.empty()) {
    std::string own = OwnDirectory();
    if (own.empty()) {
      problem = "cannot tell where tavpack lies; name the reader with --reader";
      return false;
    }
    path = (std::filesystem::path(own) / kReaderName).string();
  }
  std::string bytes;
  if (!ReadWholeFile(path, bytes, problem)) {
    problem = "cannot read the reader " + path + ": " + problem;
    return false;
  }
  reader.assign(bytes.begin(), bytes.end());
  return true;
}

// "path: balanced pages 2, 5; in 'label': 1", the parts in their order.
std::string BalancedPages(const BalancedArticle& article) {
  std::string line = article.path + ": balanced pages";
  for (size_t k = 0; k < article.parts.size(); ++k) {
    const BalancedPart& part = article.parts[k];
    if (k > 0) line += ";";
    // A part without a label gets no name, so its pages follow the heading directly. Labels are
    // held in code page bytes and are turned into source text for display.
    if (!part.label.empty()) line += " in '" + CodePageToSource(part.label, false) + "':";
    for (size_t p = 0; p < part.pages.size(); ++p)
      line += (p > 0 ? ", " : " ") + std::to_string(part.pages[p]);
  }
  return line;
}

// Answers the exit code, so that RunBuild can report a fault and leave in one statement.
int Refused(const SourceError& fault, std::ostream& err) {
  err << "tavpack: " << FormatSourceError(fault) << "\n";
  return 1;
}

}  // namespace

// Everything is checked and put together in memory first; the output file is written by the last
// step that can fail, and each failure answers 1.
int RunBuild(const BuildRequest& request, std::ostream& out, std::ostream& err) {
  Manifest manifest;
  IssueContents contents;
  SourceError fault;
  if (!ReadManifest(request.source, manifest, fault)) return Refused(fault, err);
  ReaderFindings findings{manifest.warnOnly, {}};
  PageBalance balance{!request.balancePages, {}};
  // The chain stops at the first step that fails, and fault then holds that step's error.
  const bool assembled =
      CheckSectionList(manifest, findings, fault) &&
      TakeInterfaceFiles(manifest, StockInterfaceFolder(OwnDirectory()), fault) &&
      AssembleIssue(manifest, contents, findings, balance, fault);
  // Printed before the result is looked at, so warnings gathered ahead of a fault are shown too.
  for (const SourceError& warning : findings.warnings)
    err << "tavpack: " << FormatWarning(warning) << "\n";
  if (!assembled) return Refused(fault, err);
  std::vector<uint8_t> block;
  std::string message;
  if (!WriteContentBlock(contents, block, message)) {
    err << "tavpack: " << manifest.path
        << ": the issue does not fit the reader: " << CodePageToSource(message, false) << "\n";
    return 1;
  }
  // With --bare this stays empty, and the issue is then made without a reader in front.
  std::vector<uint8_t> reader;
  if (!request.bare && !ReadReader(request, reader, message)) {
    err << "tavpack: " << message << "\n";
    return 1;
  }
  std::vector<uint8_t> issue = WriteIssueFile(reader, block);
  if (!WriteFileReplacing(request.output, issue, !request.bare, message)) {
    err << "tavpack: " << message << "\n";
    return 1;
  }
  // The report comes only after the file is written, so a failed build prints nothing to out.
  for (const BalancedArticle& article : balance.articles) out << BalancedPages(article) << "\n";
  out << request.output << ": " << contents.header.Sections.size() << " sections, "
      << contents.texts.size() << " articles, " << issue.size() << " bytes\n";
  return 0;
}
