/*
 * Builds small source folders for tavpack and runs its commands in the test's own process. A test
 * usually starts from the minimal sources, changes one thing in the map and has the result written
 * to a fresh directory and built there. Each command writes to string streams, which come back
 * with the exit code as one CommandResult. The issue produced can then be listed, unpacked, or
 * read back through the content reader.
 */
#include "tests/tavpack_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "content/content_writer.h"
#include "tests/test_platform.h"
#include "tools/tavpack/commands.h"

namespace tavpack_testing {

// The link in a.txt points to the label that opens b.txt, so renaming or dropping that label
// breaks the first article as well.
SourceFiles MinimalSources() {
  return {
      {"issue.txt",
       "[issue]\n"
       "name = Próba\n"
       "stem = proba\n"
       "caption = Próbaszám\n"
       "section-list-width = 10\n"
       "article-list-width = 20\n"
       "palette = palette.pal\n"
       "cursors = cursors.bin\n"
       "\n"
       "[section]\n"
       "title = ELSŐ ROVAT\n"
       "\n"
       "[article]\n"
       "title = Egyik\n"
       "source = a.txt\n"
       "\n"
       "[article]\n"
       "title = Másik\n"
       "source = b.txt\n"},
      {"a.txt", "#elso\nEgy bekezdés {_hivatkozással\\masodik}} a másik cikkre.\n"},
      {"b.txt", "#masodik\nA másik cikk.\n"},
      {"palette.pal", std::string(768, '\0')},
      {"cursors.bin", std::string(3888, '\x20')},
  };
}

void WarnOnly(SourceFiles& files) {
  std::string& manifest = files["issue.txt"];
  const std::string blank = "\n\n[section]";
  // Two line ends are replaced by two, so the numbers of later lines hold. A manifest without this
  // blank line makes replace throw std::out_of_range, so a change must keep it until this has run.
  manifest.replace(manifest.find(blank), blank.size(), "\nchecks = warn\n[section]");
}

void WriteSources(const std::string& dir, const SourceFiles& files) {
  for (const auto& [path, bytes] : files) {
    // A path may name a subfolder, which has to exist before the file can be written.
    std::filesystem::create_directories(std::filesystem::path(dir + path).parent_path());
    testing_support::WriteFile(dir + path, bytes);
  }
}

namespace {

template <typename Run>
CommandResult Capture(Run run) {
  std::ostringstream out, err;
  CommandResult result;
  result.exitCode = run(out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace

CommandResult Build(const std::string& source, const std::string& output, bool bare,
                    const std::string& reader) {
  return Capture([&](std::ostream& out, std::ostream& err) {
    // The page balance is not given here and keeps its default.
    return RunBuild({source, output, reader, bare}, out, err);
  });
}

CommandResult BuildChanged(const std::function<void(SourceFiles&)>& change, std::string& dir,
                           bool balancePages) {
  dir = testing_support::MakeTempDir();
  SourceFiles files = MinimalSources();
  change(files);
  WriteSources(dir + "src/", files);
  return Capture([&](std::ostream& out, std::ostream& err) {
    // The issue is written beside the source folder, not into it, so it cannot be taken for a
    // source.
    return RunBuild({dir + "src", dir + "issue", "", true, balancePages}, out, err);
  });
}

CommandResult List(const std::string& issue) {
  return Capture([&](std::ostream& out, std::ostream& err) { return RunList(issue, out, err); });
}

CommandResult Unpack(const std::string& issue, const std::string& folder) {
  return Capture(
      [&](std::ostream& out, std::ostream& err) { return RunUnpack(issue, folder, out, err); });
}

IssueContents ReadIssue(const std::string& path) {
  std::string bytes = testing_support::ReadFile(path);
  IssueContents contents;
  std::string error;
  // EXPECT is used because ASSERT works only in functions that return void; after a failure the
  // test goes on with whatever was read.
  EXPECT_TRUE(ReadIssueContents({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                contents, error))
      << error;
  return contents;
}

}  // namespace tavpack_testing
