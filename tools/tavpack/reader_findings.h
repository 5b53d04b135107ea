// What the reader would show badly or stop on (a section list over the
// bottom bar, a link over a page break, too many lent colours ...), found
// while an issue is built. In an editor's sources the first one refuses
// the build. An unpacked issue was loaded by the reader as it stands, so
// its manifest says `checks = warn`: each one is kept as a warning and the
// build goes on. What only looks crowded (a title's letters running into
// the line below) is a warning in every mode. What would keep the issue
// from loading is never a finding of this kind; it stays an error in every
// mode.
#pragma once

#include <string>
#include <vector>

#include "tools/tavpack/source_error.h"

struct ReaderFindings {
  bool warnOnly = false;
  std::vector<SourceError> warnings;  // each once, in the order found
};

// A finding at file:line. Refusing, it fills error and answers false;
// warning only, it keeps the warning and answers true, so the check goes on.
bool Report(ReaderFindings& findings, SourceError& error, const std::string& file, int line,
            const std::string& message);

// A finding that never refuses the build: kept as a warning in every mode.
void Warn(ReaderFindings& findings, const std::string& file, int line, const std::string& message);

// "file:line: warning: message", as build prints a warning.
std::string FormatWarning(const SourceError& warning);
