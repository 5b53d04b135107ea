#include "tools/tavpack/reference_check.h"

#include <string_view>

#include "content/label_table.h"
#include "tools/tavpack/markup.h"
#include "tools/tavpack/source_text.h"

namespace {

// The letters whose initial pictures are 100, 101, ...: A to Z without Q,
// the Hungarian capitals, then Q.
constexpr std::string_view kInitialLetterAlphabet =
    "ABCDEFGHIJKLMNOPRSTUVWXYZ\x8F\x90\x8D\x95\x99\xA7\x97\x9A\x98Q";
constexpr int kFirstInitialPicture = 100;
constexpr int kMostOpenLinkLines = 3;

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
    if (target.size() >= 2 && target.substr(target.size() - 2) == "\x19\x19")
      target.remove_suffix(2);
    else if (!target.empty() && target.back() == '\x19')
      target.remove_suffix(1);
    if (!target.empty() && target[0] == '~') target.remove_prefix(1);
    if (target.substr(0, 2) == "!!") return NeedLabel(target.substr(2));
    if (!target.empty() && target[0] == '!') {
      if (target.size() > 18) return Fault("a message link holds at most 17 characters after '!'");
      return true;
    }
    if (At(target, 0) == kSkipPrefixByte) {
      if (target.size() > 16) return Fault("a file link holds at most 12 characters of file name");
      if (target.size() < 5) return Fault("a file link needs a file number and a file name");
      return NeedFile(target.substr(1, 3), "a file link");
    }
    if (At(target, 0) == kPictureTargetByte) return NeedFile(target.substr(1), "a picture link");
    if (target.size() > kLabelNameChars)
      return Fault("link target " + Shown(target) + " is longer than 16 characters");
    return NeedLabel(target);
  }

  bool Command(std::string_view line, size_t at) {
    uint8_t letter = At(line, at + 1);
    if (letter == 'P') return NeedFile(line.substr(at + 2, 3), "a picture command");
    if (letter == kInitialLetterCommand) {
      size_t position = kInitialLetterAlphabet.rfind(static_cast<char>(At(line, at + 2)));
      if (position == std::string_view::npos || at + 2 >= line.size())
        return Fault("an initial letter must be one of A to Z or the Hungarian capitals");
      int picture = kFirstInitialPicture + static_cast<int>(position);
      if (!FileExists(picture))
        return Fault("the initial letter needs picture " + std::to_string(picture) +
                     ", which the issue does not have");
    }
    return true;
  }

  // Walks one displayed line; a link left open goes on in the next.
  bool Line(std::string_view line, int sourceLine) {
    sourceLine_ = sourceLine;
    size_t n = line.size();
    size_t p = At(line, 0) == kSkipPrefixByte      ? 4
               : At(line, 0) == kJustifyPrefixByte ? 7
               : At(line, 0) == kTitlePrefixByte   ? 2
                                                   : 0;
    size_t end = n;
    if (n > 4 && (At(line, n - 4) == kTrailerByte || At(line, n - 5) == kTrailerByte)) end -= 4;
    if (n > 0 && At(line, n - 1) == kColumnMark && end > 0) --end;
    while (p < end) {
      if (openLines_ == 0 && At(line, p) == kCommandByte) {
        if (!Command(line, p)) return false;
        p += CommandLength(line, p);
        continue;
      }
      if (openLines_ == 0 && !IsLinkStart(line, p)) {
        ++p;
        continue;
      }
      size_t caption = openLines_ ? p : p + 2;
      size_t backslash = line.find('\\', caption);
      size_t close =
          backslash == std::string_view::npos ? backslash : line.find("}}", backslash + 1);
      if (close == std::string_view::npos) {
        if (++openLines_ == kMostOpenLinkLines)
          return Fault("a link is not closed within three lines");
        return true;
      }
      openLines_ = 0;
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
  std::vector<std::string_view> lines = StoredLines(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i][0] == kLabelLineStart) continue;
    if (!checker.Line(lines[i], i < text.sourceLines.size() ? text.sourceLines[i] : 0))
      return false;
  }
  return checker.Finish();
}
