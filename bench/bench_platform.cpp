/*
 * Gives benchmarks a headless platform, a temporary folder and issue files to read. The platform
 * and the folder are set up on first use and then kept for the life of the process. An issue goes
 * from OneSectionBenchIssue through the caller's additions to InstallBenchIssue, which packs it,
 * writes it into the folder and points the platform at it.
 */
#include "bench/bench_platform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "content/content_writer.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "platform/options.h"

namespace {

// No benchmark ends the reader's run: a way out of the program (a refused
// allocation, a file error) is a fault. It aborts the benchmark with what
// the reader wrote on its text screen, where it would otherwise end the
// process with the reader's exit code, 0 for most, and the figures printed
// so far would pass for a whole run.
[[noreturn]] void AbortBenchmark(int exitCode) {
  std::string screen = platform::ConsoleText();
  // Text of blanks alone gives npos, and npos + 1 wraps to 0, so the whole string is erased.
  screen.erase(screen.find_last_not_of(" \n") + 1);
  std::fprintf(stderr,
               "taviron_bench: the reader ended its run (exit code %d) inside a benchmark; "
               "its text screen:\n%s\n",
               exitCode, screen.c_str());
  std::abort();
}

std::string benchFolder;

void RemoveBenchFolder() {
  std::error_code error;
  // The error_code form does not throw on a file system error; an exception leaving an atexit
  // handler would end the process through terminate.
  std::filesystem::remove_all(benchFolder, error);
}

}  // namespace

void StartBenchPlatform() {
  static bool started = false;
  if (started) return;
  platform::Options options;
  options.headless = true;
  options.quitAtScriptEnd = false;
  options.consoleToStdout = false;
  options.maxTicks = UINT32_MAX;
  started = platform::StartPlatform(options);
  platform::SetExitHook(AbortBenchmark);
}

const std::string& BenchFolder() {
  if (!benchFolder.empty()) return benchFolder;
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / "taviron-bench-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's, so pattern holds the real path afterwards.
  if (error || !mkdtemp(pattern.data())) {
    std::perror("taviron_bench: no folder of its own under the temporary directory");
    std::abort();
  }
  benchFolder = pattern + "/";
  std::atexit(RemoveBenchFolder);
  return benchFolder;
}

IssueContents OneSectionBenchIssue() {
  IssueContents c;
  c.header.IssueName = "TAVIRON4";
  c.header.FileStem = "TAV";
  c.header.SectionListWidth = 16;
  c.header.ArticleListWidth = 30;
  c.header.IssueCaption = "Benchmark";
  c.header.MusicTitles = {"Zene ki"};
  c.header.Sections = {{"Rovat", 1}};
  c.files.assign(21, {});
  // files counts from 0, so index 19 is file 20 and the last, index 20, is file 21.
  c.files[19] = {'0', '\r', '\n'};
  return c;
}

bool InstallBenchIssue(const IssueContents& contents, const std::string& name, std::string& error) {
  std::vector<uint8_t> block;
  if (!WriteContentBlock(contents, block, error)) return false;
  std::vector<uint8_t> bytes = WriteIssueFile({}, block);
  const std::string path = BenchFolder() + name;
  platform::File file;
  if (file.Create(path) != 0 ||
      file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) != 0) {
    error = "the issue file " + path + " cannot be written";
    return false;
  }
  file.Close();
  // Reached only after the write succeeded, so a failure leaves the reader's issue path as it was.
  platform::SetIssueFilePath(path);
  return true;
}

const char* DemoIssuePath() {
#ifdef TAVIRON_DEMO_ISSUE
  return TAVIRON_DEMO_ISSUE;
#else
  return "";
#endif
}

bool ReadDemoIssue(IssueContents& contents, std::string& error) {
  std::ifstream in(DemoIssuePath(), std::ios::binary);
  const std::vector<uint8_t> issue{std::istreambuf_iterator<char>(in), {}};
  // A file that cannot be opened also reads as no bytes and ends here.
  if (issue.empty()) {
    error = "the demo issue is not built";
    return false;
  }
  if (ReadIssueContents(issue, contents, error)) return true;
  error = "the demo issue does not read back: " + error;
  return false;
}
