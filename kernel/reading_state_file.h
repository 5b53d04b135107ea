// The text of the saved-state file, IssueName + ".sav": four lines, each
// ended by CR LF: the signature, the number of the article being read, the
// page being read in it and the label last jumped to in that article (empty
// at its opening view).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kReadingStateSignature = "TAVIRON SAVE GAME v1.0";

// The longest line taken from the file, and so the most of it that is read:
// four such lines with their line ends.
constexpr size_t kReadingStateLineChars = 255;
constexpr size_t kReadingStateFileBytes = 4 * (kReadingStateLineChars + 2);
// Of the saved label at most this much is kept.
constexpr size_t kSavedLabelChars = 20;

struct ReadingState {
  uint16_t article = 0;
  // 0 for a page above 65535; a page the section does not have opens page 1.
  uint16_t page = 1;
  std::string label;  // empty: the article's opening view
};

// The four lines of the file.
std::string ReadingStateText(const ReadingState& state);

enum class ReadingStateFault : uint8_t {
  None,
  Signature,    // the first line is not exactly the signature
  MissingLine,  // the text ends before the fourth line
  LongLine,     // a line of lines 2 to 4 is longer than 255 bytes
  Article,      // line 2 is not an article number 1 ... articleCount
  Page,         // line 3 is not a decimal number
};

// Reads text, the beginning of a file (kReadingStateFileBytes at most), into
// state. A line ends at CR LF, or at a LF alone as a file written on Linux
// has it; the fourth also at the end of the text. Numbers are decimal digits
// only. The label is cut to kSavedLabelChars; what follows it is ignored.
ReadingStateFault ParseReadingState(std::string_view text, uint16_t articleCount,
                                    ReadingState& state);
