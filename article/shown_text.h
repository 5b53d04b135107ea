// A text file as the reader shows it. The magazine's editors write code
// page 437 with CR LF line ends, and such a file is shown byte for byte. A
// file written on Linux ends its lines with LF alone and is often UTF-8:
// there a lone LF ends a line like CR LF, and a file that is valid UTF-8
// with characters beyond ASCII (or with {@...} escapes) is converted line by
// line as the builder converts its one-line-per-line articles, so that an
// article's source shows as it will in the issue.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The first place of a converted file that has no bytes of its own: a
// character the code page lacks (shown as '?') or an escape the builder
// refuses (shown as it stands).
struct UnshownPlace {
  int line = 0;    // 1-based line of the file
  int column = 0;  // 1-based character of the line
  bool escape = false;
};

struct ShownText {
  bool converted = false;  // false: the file's own bytes are the text
  std::string bytes;       // the converted text, every line ended by CR LF
  std::optional<UnshownPlace> firstUnshown;
};

ShownText ShownTextOf(std::string_view file);
