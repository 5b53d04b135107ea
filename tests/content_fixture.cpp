/*
 * Runs an issue's start-up inside the test process and reads the outcome from the text screen.
 * SetUp prepares the memory and settings the loading needs, Load writes a file and takes it
 * through the start-up steps, and ExpectRefusal checks the message, colours and released store
 * when those steps end the program. SplitHeader and JoinHeader work on bytes alone: a test splits
 * a bare file, changes a line and hands the joined result to Load.
 */
#include "tests/content_fixture.h"

#include "content/content_block.h"
#include "content/content_header.h"
#include "content/content_layout.h"
#include "content/content_state_writers.h"
#include "content/extended_store.h"
#include "content/issue_file.h"
#include "content/label_table.h"
#include "content/line_reader.h"
#include "content/shared_buffers.h"
#include "input/cursors.h"
#include "platform/console.h"
#include "platform/extended_memory.h"
#include "platform/files.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/test_platform.h"

namespace content_testing {

std::string RowBytes(int row) {
  std::string bytes;
  for (int column = 1; column <= platform::kConsoleColumns; ++column)
    bytes += static_cast<char>(platform::ConsoleGetCell(column, row).character);
  size_t last = bytes.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : bytes.substr(0, last + 1);
}

// The whole row must match, so "Loading Content..." does not find "Loading Content... OK". Rows
// count from 1, which leaves 0 free for none.
int RowOf(const std::string& bytes) {
  for (int row = 1; row <= platform::kConsoleRows; ++row)
    if (RowBytes(row) == bytes) return row;
  return 0;
}

void ContentLoadTest::SetUp() {
  testing_support::StartHeadless();
  WritableSettings() = Settings{};
  ReserveSharedBuffers();
  // The budget and the memory mode come before AllocateStore, which takes its blocks under them.
  platform::SetXmsBudget(true, 4096);
  WritableLowMemoryMode() = true;
  AllocateStore();
  issuePath = testing_support::MakeTempDir() + "issue.exe";
}

void ContentLoadTest::TearDown() {
  FreeLabelTable();
  FreeCursors();
  FreeContent();
  FreeStore();
  ReleaseSharedBuffers();
  platform::SetIssueFilePath("");
}

std::optional<int> ContentLoadTest::Load(const std::vector<uint8_t>& bytes) {
  // A refusal before gave the buffers and the store back.
  if (WorkBuffer().empty()) ReserveSharedBuffers();
  if (BlockHandle(1) == 0) AllocateStore();
  testing_support::WriteFile(issuePath, std::string(bytes.begin(), bytes.end()));
  platform::SetIssueFilePath(issuePath);
  // A colour that is neither the light red nor the light grey ExpectRefusal looks for, so those
  // can only come from the run.
  platform::ConsoleTextAttribute(0x0A);
  platform::ConsoleClear();
  return testing_support::RunUntilExit([] {
    SetContentOffset();
    LoadContent();
    CopyFileCatalogue();
    LoadLabelTable();
  });
}

void ContentLoadTest::ExpectRefusal(std::optional<int> exit, const std::string& message) {
  // An ASSERT leaves only this function; the calling test goes on.
  ASSERT_EQ(exit, 0) << platform::ConsoleText();
  int row = RowOf(message);
  ASSERT_NE(row, 0) << "missing: " << platform::Cp437ToUtf8(message) << "\n"
                    << platform::ConsoleText();
  EXPECT_EQ(platform::ConsoleGetCell(1, row).attribute & 0x0F, platform::kLightRed);
  EXPECT_EQ(platform::ConsoleAttribute() & 0x0F, platform::kLightGrey);
  EXPECT_EQ(BlockHandle(1), 0) << "the ExtendedStore was not released";
}

// The block must start at the file's first byte and be at least kHeaderWindowBytes long.
SplitIssue SplitHeader(const std::vector<uint8_t>& bareFile) {
  std::vector<uint8_t> block(bareFile.begin(), bareFile.end() - kTrailerBytes);
  std::vector<uint8_t> window(block.begin(), block.begin() + kHeaderWindowBytes);
  ScrambleBytes(window);
  ContentHeader header;
  std::string error;
  EXPECT_TRUE(ParseContentHeader(window, static_cast<uint32_t>(block.size()), header, error));
  SplitIssue issue;
  LineReader lines(std::span<const uint8_t>(window).first(header.headerBytes));
  std::string line;
  while (lines.ReadLine(line)) issue.lines.push_back(line);
  // Taken from block, not from window, so these bytes stay as they were in the file and JoinHeader
  // can append them unchanged.
  issue.rest.assign(block.begin() + header.headerBytes, block.end());
  return issue;
}

std::vector<uint8_t> JoinHeader(const SplitIssue& issue, bool fixTextBase) {
  std::string header;
  for (size_t i = 0; i + 1 < issue.lines.size(); ++i) header += issue.lines[i] + "\r\n";
  std::string textBase = issue.lines.back();
  if (fixTextBase) {
    // The length counts its own digits, so it is raised until it fits: with 996 bytes before it,
    // 999 becomes 1001, then 1002, which has four digits and holds.
    size_t length = header.size() + 3;
    while (header.size() + std::to_string(length).size() + 2 != length)
      length = header.size() + std::to_string(length).size() + 2;
    textBase = std::to_string(length);
  }
  header += textBase + "\r\n";
  std::vector<uint8_t> block(header.begin(), header.end());
  ScrambleBytes(block);
  block.insert(block.end(), issue.rest.begin(), issue.rest.end());
  // A block under the window size would be refused as a read error, whatever line the test broke.
  if (block.size() < kHeaderWindowBytes) block.resize(kHeaderWindowBytes, 0);
  TrailerBytes trailer = EncodeTrailer(0);
  block.insert(block.end(), trailer.begin(), trailer.end());
  return block;
}

}  // namespace content_testing
