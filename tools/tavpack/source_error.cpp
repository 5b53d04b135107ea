#include "tools/tavpack/source_error.h"

std::string FormatSourceError(const SourceError& error) {
  std::string text;
  if (!error.file.empty()) text += error.file + ":";
  if (error.line > 0) text += std::to_string(error.line) + ":";
  if (error.line > 0 && error.column > 0) text += std::to_string(error.column) + ":";
  if (!text.empty()) text += " ";
  return text + error.message;
}

bool Fail(SourceError& error, const std::string& file, int line, const std::string& message,
          int column) {
  error = SourceError{file, line, column, message};
  return false;
}
