// The three commands of tavpack. Each writes its report to out and its
// faults to err, and answers the exit code: 0 done, 1 a fault in the
// sources, the issue or the command line (nothing is written then).
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "content/issue_contents.h"

struct BuildRequest {
  std::string source;  // the source folder or its manifest
  std::string output;
  std::string reader;  // the reader binary; empty: taviron4 beside tavpack
  bool bare = false;   // the ContentBlock and the trailer only
  bool balancePages = true;  // move the page breaks of text articles that break badly
};

int RunBuild(const BuildRequest& request, std::ostream& out, std::ostream& err);
int RunList(const std::string& issue, std::ostream& out, std::ostream& err);
int RunUnpack(const std::string& issue, const std::string& folder, std::ostream& out,
              std::ostream& err);

// The report of list for an issue whose ContentBlock starts at contentOffset.
std::string ListIssue(const IssueContents& contents, uint32_t contentOffset);

// The source folder (relative path -> bytes) from which build makes the
// same ContentBlock again.
std::map<std::string, std::string> UnpackIssue(const IssueContents& contents);
