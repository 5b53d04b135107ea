#include "tools/tavpack/hyphenation.h"

#include <hyphen.h>

#include <cstdlib>
#include <memory>

#include "platform/code_page.h"

namespace {

struct FreeDictionary {
  void operator()(HyphenDict* dictionary) const { hnj_hyphen_free(dictionary); }
};

// The patterns, read on first use and kept for the run.
HyphenDict* Patterns() {
  static const std::unique_ptr<HyphenDict, FreeDictionary> patterns(
      hnj_hyphen_load(HyphenationPatternsPath()));
  return patterns.get();
}

std::u32string DecodeAll(std::string_view text) {
  std::u32string letters;
  for (size_t at = 0, length = 0; at < text.size(); at += length) {
    char32_t c = 0;
    if (!platform::DecodeUtf8(text, at, c, length)) break;
    letters += c;
  }
  return letters;
}

// What libhyphen hands over for its caller to free: the replacements with
// their positions and cuts, one of each per letter when there are any.
struct Replacements {
  char** rep = nullptr;
  int* pos = nullptr;
  int* cut = nullptr;
  size_t count = 0;
  ~Replacements() {
    if (rep)
      for (size_t i = 0; i < count; ++i) std::free(rep[i]);
    std::free(rep);
    std::free(pos);
    std::free(cut);
  }
};

}  // namespace

const char* HyphenationPatternsPath() { return TAVPACK_HYPHENATION_PATTERNS; }

bool HungarianHyphenPoints(std::u32string_view word, std::vector<HyphenPoint>& points,
                           std::string& problem) {
  points.clear();
  HyphenDict* patterns = Patterns();
  if (!patterns) {
    problem = std::string("cannot read the hyphenation patterns ") + HyphenationPatternsPath();
    return false;
  }
  std::string text;
  for (char32_t c : word) platform::AppendUtf8(text, c);
  std::vector<char> hyphens(text.size() + 5, 0);
  Replacements changes;
  changes.count = text.size();
  hnj_hyphen_hyphenate2(patterns, text.data(), static_cast<int>(text.size()), hyphens.data(),
                        nullptr, &changes.rep, &changes.pos, &changes.cut);
  // The marks are counted in letters: an odd one divides after its letter.
  for (size_t i = 0; i + 1 < word.size(); ++i) {
    if ((hyphens[i] & 1) == 0) continue;
    HyphenPoint point;
    point.changeStart = i + 1;
    if (changes.rep && changes.rep[i]) {
      std::u32string change = DecodeAll(changes.rep[i]);
      size_t division = change.find(U'=');
      const int back = changes.pos[i], cut = changes.cut[i];
      if (division == std::u32string::npos || back < 0 || static_cast<size_t>(back) > i + 1 ||
          cut < 0 || static_cast<size_t>(cut) > word.size() - (i + 1 - back))
        continue;
      point.changeStart = i + 1 - back;
      point.changeLength = static_cast<size_t>(cut);
      point.lineEnd = change.substr(0, division);
      point.nextStart = change.substr(division + 1);
    }
    points.push_back(point);
  }
  return true;
}
