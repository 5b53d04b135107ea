// The headless platform for the benchmarks, started once per binary, and
// the small issue files they read.
#pragma once

#include <string>

#include "content/issue_contents.h"

// A way out of the reader's program inside a benchmark aborts the process
// with the reader's text screen on standard error.
void StartBenchPlatform();

// A folder of this benchmark process alone (made on first use, removed when
// the process ends), so that two benchmark runs at once never share a file;
// ends with '/'.
const std::string& BenchFolder();

// An issue of one section with no articles yet, an empty hypertext database
// (file 20) and room for the FileCatalogue (file 21).
IssueContents OneSectionBenchIssue();

// Writes contents as a bare issue file <BenchFolder>/<name> and makes it the
// issue the reader opens; false with a message when it cannot.
bool InstallBenchIssue(const IssueContents& contents, const std::string& name, std::string& error);

// The demo issue the build made; empty when it was not built.
const char* DemoIssuePath();
// The demo issue's contents; false with the reason when it is not built or
// does not read back.
bool ReadDemoIssue(IssueContents& contents, std::string& error);
