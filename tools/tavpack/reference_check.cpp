/*
 * Checks that the links and picture commands of a stored article text lead to labels and files the
 * issue has. One checker takes the lines in order, stepping over commands and links, and carries a
 * link left open into the next line. The first fault fills error with the current source line and
 * ends the check. Finish must follow the last line, since a link open for one or two lines is no
 * fault until then.
 */
#include "tools/tavpack/reference_check.h"

#include <string_view>

#include "article/markup.h"
#include "article/source_text.h"
#include "article/text_view.h"
#include "content/label_table.h"
#include "tools/tavpack/stored_lines.h"

namespace {

constexpr int kMostOpenLinkLines = 3;

// Answers 0 past the end, so looking ahead for a command letter or a link's second byte needs no
// bounds test.
uint8_t At(std::string_view text, size_t i) {
  return i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
}

std::string Shown(std::string_view bytes) { return "'" + CodePageToSource(bytes, false) + "'"; }

class ReferenceChecker {
 public:
  ReferenceChecker(const std::string& fileName, const IssueNames& names, SourceError& error)
      : fileName_(fileName), names_(names), error_(error) {}

  bool Fault(const std::string& message) { return Fail(error_, fileName_, sourceLine_, message); }

  bool FileExists(int number) {
    return number > 0 && number < static_cast<int>(names_.files.size()) && names_.files[number];
  }

  bool NeedFile(std::string_view digits, const std::string& what) {
    int number = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return Fault(what + " needs a three-digit file number");
      number = 10 * number + (c - '0');
    }
    if (digits.size() != 3) return Fault(what + " needs a three-digit file number");
    if (!FileExists(number))
      return Fault(what + " names file " + std::to_string(number) +
                   ", which the issue does not have");
    return true;
  }

  bool NeedLabel(std::string_view name) {
    if (!names_.labels.count(std::string(name)))
      return Fault("link to label " + Shown(name) + ", which no article defines");
    return true;
  }

  bool Target(std::string_view target) {
    // Chain markers tie a link to the one before; those take its target.
    if (target == "\x18" || target == "\x19\x18" || target == "\x18\x18") return true;
    // The marks around the target come off first, so the tests of kind and length below see the
    // bare target: "~!!AB" is looked up as label "AB".
    if (target.size() >= 2 && target.substr(target.size() - 2) == "\x19\x19")
      target.remove_suffix(2);
    else if (!target.empty() && target.back() == '\x19')
      target.remove_suffix(1);
    if (!target.empty() && target[0] == '~') target.remove_prefix(1);
    // Must stand before the single '!' test, which would take such a target for a message and
    // never look up its label.
    if (target.substr(0, 2) == "!!") return NeedLabel(target.substr(2));
    if (!target.empty() && target[0] == '!') {
      if (target.size() > 18) return Fault("a message link holds at most 17 characters after '!'");
      return true;
    }
    if (At(target, 0) == kSaveTargetMark) {
      // One mark, three digits and 1 to 12 characters of name make 5 to 16 bytes.
      if (target.size() > 16) return Fault("a file link holds at most 12 characters of file name");
      if (target.size() < 5) return Fault("a file link needs a file number and a file name");
      return NeedFile(target.substr(1, 3), "a file link");
    }
    if (At(target, 0) == kPictureTargetMark) return NeedFile(target.substr(1), "a picture link");
    if (target.size() > kLabelNameChars)
      return Fault("link target " + Shown(target) + " is longer than 16 characters");
    return NeedLabel(target);
  }

  bool Command(std::string_view line, size_t at) {
    uint8_t letter = At(line, at + 1);
    // A 'P' at at + 1 puts at + 2 no further than the line's end, so substr cannot throw; digits
    // cut short there are refused by NeedFile.
    if (letter == 'P') return NeedFile(line.substr(at + 2, 3), "a picture command");
    if (letter == kInitialLetterCommand) {
      int picture = InitialLetterPicture(At(line, at + 2));
      if (picture == 0)
        return Fault("an initial letter must be one of A to Z or the Hungarian capitals");
      if (!FileExists(picture))
        return Fault("the initial letter needs picture " + std::to_string(picture) +
                     ", which the issue does not have");
    }
    return true;
  }

  // Walks one displayed line, which starts at text position `start`, over
  // the bytes the reader walks: without its prefix and its line end. A link
  // left open goes on in the next.
  bool Line(const TextView& text, std::string_view line, uint32_t start, int sourceLine) {
    sourceLine_ = sourceLine;
    const uint32_t lastByte = start + static_cast<uint32_t>(line.size()) - 1;
    size_t p = ReadLinePrefix(text, start).length;
    const int64_t walked = static_cast<int64_t>(line.size()) - TrailingSkip(text, lastByte);
    const size_t end = walked < 0 ? 0 : static_cast<size_t>(walked);
    while (p < end) {
      if (openLines_ == 0 && At(line, p) == kCommandByte) {
        if (!Command(line, p)) return false;
        p += CommandLength(At(line, p + 1));
        continue;
      }
      if (openLines_ == 0 && !OpensLink(At(line, p), At(line, p + 1))) {
        ++p;
        continue;
      }
      size_t caption = openLines_ ? p : p + 2;
      // The backslash and the "}}" after it must stand on the same line; with the backslash alone
      // the link counts as still open.
      size_t backslash = line.find('\\', caption);
      size_t close =
          backslash == std::string_view::npos ? backslash : line.find("}}", backslash + 1);
      if (close == std::string_view::npos) {
        // Counts the lines walked without a close: the first two pass and the third is the fault,
        // so a link may still close on its third line.
        if (++openLines_ == kMostOpenLinkLines)
          return Fault("a link is not closed within three lines");
        return true;
      }
      openLines_ = 0;
      // With the backslash at 5 and "}}" at 9, the target is the 3 bytes from 6 to 8 and the walk
      // resumes at 11.
      if (!Target(line.substr(backslash + 1, close - backslash - 1))) return false;
      p = close + 2;
    }
    return true;
  }

  bool Finish() { return openLines_ == 0 || Fault("a link is not closed before the article ends"); }

 private:
  const std::string& fileName_;
  const IssueNames& names_;
  SourceError& error_;
  int sourceLine_ = 0;
  int openLines_ = 0;
};

}  // namespace

bool CheckReferences(const ArticleText& text, const std::string& fileName, const IssueNames& names,
                     SourceError& error) {
  ReferenceChecker checker(fileName, names, error);
  std::string_view bytes(reinterpret_cast<const char*>(text.bytes.data()), text.bytes.size());
  const TextSpan view(bytes);
  std::vector<std::string_view> lines = StoredLines(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Label lines leave openLines_ alone, so a link open before one goes on after it.
    if (!lines[i].empty() && lines[i][0] == kLabelLineMark) continue;
    // The views point into bytes, so the difference is the line's offset; text positions count
    // from 1, so offset 0 becomes 1.
    const auto start = static_cast<uint32_t>(lines[i].data() - bytes.data() + 1);
    if (!checker.Line(view, lines[i], start, i < text.sourceLines.size() ? text.sourceLines[i] : 0))
      return false;
  }
  return checker.Finish();
}
