// Source folders for the tavpack tests: a small valid one to break in one
// place at a time, and running the commands in-process.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/issue_contents.h"

namespace tavpack_testing {

using SourceFiles = std::map<std::string, std::string>;  // relative path -> bytes

// One section with two articles, a.txt (label "elso", a link to
// "masodik") and b.txt (label "masodik"), a zero palette and cursors.
SourceFiles MinimalSources();

// Adds checks = warn to [issue] in place of the blank line before the first
// [section], so that no line of the manifest moves.
void WarnOnly(SourceFiles& files);

// Writes the files below dir (which ends with '/').
void WriteSources(const std::string& dir, const SourceFiles& files);

struct CommandResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

CommandResult Build(const std::string& source, const std::string& output, bool bare = true,
                    const std::string& reader = "");
CommandResult List(const std::string& issue);
// MinimalSources() with change made, written to dir + "src/" in a fresh
// temporary directory dir, built to dir + "issue" (with the page breaks of
// text articles balanced, or as they fall).
CommandResult BuildChanged(const std::function<void(SourceFiles&)>& change, std::string& dir,
                           bool balancePages = true);
CommandResult Unpack(const std::string& issue, const std::string& folder);

// The contents of the issue file at path, as the reader loads them.
IssueContents ReadIssue(const std::string& path);

}  // namespace tavpack_testing
