#include "bench/bench_platform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "content/content_writer.h"
#include "platform/files.h"
#include "platform/options.h"

void StartBenchPlatform() {
  static bool started = false;
  if (started) return;
  platform::Options options;
  options.headless = true;
  options.quitAtScriptEnd = false;
  options.consoleToStdout = false;
  options.maxTicks = UINT32_MAX;
  started = platform::StartPlatform(options);
}

namespace {

std::string benchFolder;

void RemoveBenchFolder() {
  std::error_code error;
  std::filesystem::remove_all(benchFolder, error);
}

}  // namespace

const std::string& BenchFolder() {
  if (!benchFolder.empty()) return benchFolder;
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / "taviron-bench-XXXXXX").string();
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
  platform::SetIssueFilePath(path);
  return true;
}
