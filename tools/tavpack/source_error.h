// A fault found in an editor's sources: where it is (file, line, column;
// 0 when not known) and what is wrong, written the way compilers report.
#pragma once

#include <string>

struct SourceError {
  std::string file;
  int line = 0;
  int column = 0;
  std::string message;
  bool operator==(const SourceError&) const = default;
};

// "file:line:column: message", leaving out the parts that are 0 or empty.
std::string FormatSourceError(const SourceError& error);

// Fills error and answers false, so that a check can end with one return.
bool Fail(SourceError& error, const std::string& file, int line, const std::string& message,
          int column = 0);
