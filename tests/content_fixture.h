// What the content tests share: the machine prepared for loading an issue
// in-process (buffers, store, settings), the start-up steps that read the
// issue, and the header of a bare issue file taken apart and put back
// together so that tests can break single lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content_testing {

// The rows of the text screen as code-page bytes, trailing blanks cut.
std::string RowBytes(int row);
// The first row showing exactly these bytes, 0 when none does.
int RowOf(const std::string& bytes);

class ContentLoadTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes bytes as the IssueFile and runs the start-up steps that read
  // it (after taking buffers and store again when a refusal gave them
  // back): the ContentOffset, the content, the FileCatalogue copy and the
  // hypertext database. Answers the exit code when they ended the program.
  std::optional<int> Load(const std::vector<uint8_t>& bytes);

  // Expects the run to have ended (exit code 0) with message in light red
  // on the console, light grey after it and the ExtendedStore released.
  void ExpectRefusal(std::optional<int> exit, const std::string& message);

  std::string issuePath;   // the IssueFile that Load writes
};

// A bare issue file taken apart: the header lines (unscrambled, without
// CR LF, TextBase last) and the bytes from TextBase to the end of the block.
struct SplitIssue {
  std::vector<std::string> lines;
  std::vector<uint8_t> rest;
};
SplitIssue SplitHeader(const std::vector<uint8_t>& bareFile);
// Puts it together again, padded to 60,000 bytes, with the trailer. With
// fixTextBase the last line is set to the header's new length.
std::vector<uint8_t> JoinHeader(const SplitIssue& issue, bool fixTextBase = true);

}  // namespace content_testing
