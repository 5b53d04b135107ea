#include "tools/tavpack/reader_findings.h"

#include <algorithm>

bool Report(ReaderFindings& findings, SourceError& error, const std::string& file, int line,
            const std::string& message) {
  if (!findings.warnOnly) return Fail(error, file, line, message);
  Warn(findings, file, line, message);
  return true;
}

void Warn(ReaderFindings& findings, const std::string& file, int line, const std::string& message) {
  const SourceError warning{file, line, 0, message};
  // A line walked twice (in a pop-up and in its own screen) is told of once.
  std::vector<SourceError>& kept = findings.warnings;
  if (std::find(kept.begin(), kept.end(), warning) == kept.end()) kept.push_back(warning);
}

std::string FormatWarning(const SourceError& warning) {
  SourceError where = warning;
  where.message = "warning: " + warning.message;
  return FormatSourceError(where);
}
