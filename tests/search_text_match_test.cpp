// The search's match rule: a letter matches in the two forms the case
// tables link, any other byte only itself; over plain and stored bytes, in
// every scanner (the plain loop, SSE2, AVX2 where the processor has it),
// wherever a match falls against the vector blocks and the span's end.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "content/content_layout.h"
#include "search/match_scan.h"
#include "search/text_match.h"
#include "settings/case_tables.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Finder = size_t (*)(std::span<const uint8_t>, const SearchPattern&, size_t);

Bytes BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

Bytes Scrambled(Bytes bytes) {
  ScrambleBytes(bytes);
  return bytes;
}

// The pattern of a typed text, as the search forms it.
SearchPattern PatternOf(const std::string& typed, bool stored) {
  return MakeSearchPattern(UpperCase(typed), LowerCase(typed), stored);
}

// The rule as it reads, one position after the other.
size_t ReferenceMatch(std::span<const uint8_t> bytes, const SearchPattern& pattern, size_t from) {
  const size_t m = pattern.upper.size();
  for (size_t p = from; m > 0 && p + m <= bytes.size(); ++p) {
    size_t i = 0;
    while (i < m &&
           (bytes[p + i] == uint8_t(pattern.upper[i]) || bytes[p + i] == uint8_t(pattern.lower[i])))
      ++i;
    if (i == m) return p;
  }
  return kNoMatch;
}

template <MatchScanner scan>
size_t Through(std::span<const uint8_t> bytes, const SearchPattern& pattern, size_t from) {
  const ScanPattern scanPattern{reinterpret_cast<const uint8_t*>(pattern.upper.data()),
                                reinterpret_cast<const uint8_t*>(pattern.lower.data()),
                                pattern.upper.size(), pattern.filterFirst, pattern.filterSecond};
  return scan(bytes.data(), bytes.size(), scanPattern, from);
}

struct NamedFinder {
  const char* name;
  Finder find;
};

// FindMatch and every scanner this processor runs.
std::vector<NamedFinder> Finders() {
  std::vector<NamedFinder> finders{{"FindMatch", FindMatch}, {"plain", Through<ScanPlain>}};
#if defined(__x86_64__)
  finders.push_back({"SSE2", Through<ScanSse2>});
  if (Avx2Available()) finders.push_back({"AVX2", Through<ScanAvx2>});
#endif
  return finders;
}

TEST(TextMatchTest, FollowsTheCaseTablesInPlainAndStoredBytes) {
  struct Case {
    const char* what;
    std::string typed, text;
    size_t expected;
  } cases[] = {
      {"lower finds upper", "hogy", "azt HOGY", 4},
      {"lower finds mixed", "hogy", "azt hOgY", 4},
      {"lower finds lower", "hogy", "azt hogy", 4},
      {"upper finds lower", "HOGY", "azt hogy", 4},
      {"a acute finds its capital", "\xA0gy", "x \x8Fgy", 2},
      {"o double acute finds itself", "t\x93", "a t\x93", 2},
      {"o double acute finds its capital", "t\x93", "a T\xA7", 2},
      {"capital O double acute finds itself", "T\xA7", "a t\xA7", 2},
      {"capital O double acute misses the small one", "T\xA7", "a T\x93", kNoMatch},
      {"u double acute finds its capital", "\x96z", "\x98Z", 0},
      {"capital U double acute misses the small one", "\x98z", "\x96z", kNoMatch},
      {"u acute finds itself", "\xA3t", "\xA3T", 0},
      {"u acute misses the capital, which no table links", "\xA3t", "\x97t", kNoMatch},
      {"capital U acute misses the small one", "\x97t", "\xA3t", kNoMatch},
      {"capital U acute finds itself", "\x97t", "\x97t", 0},
      // Bytes one bit 0x20 apart are not case pairs unless they are letters.
      {"{ misses [", "{a", "[a", kNoMatch},
      {"@ misses `", "@", "`", kNoMatch},
      {"\\ misses |", "\\", "|", kNoMatch},
      {"^ misses ~", "^", "~", kNoMatch},
      {"command byte misses _", "\x7F", "_", kNoMatch},
      {"digits only themselves", "1", "\x11", kNoMatch},
      {"command found literally", "\x7FN", "ab\x7Fn", 2},
      {"justify prefix literally", "\x9D!", "x\x9D!", 1},
      {"justify prefix misses its neighbour", "\x9D", "\xBD", kNoMatch},
      {"line end literally", "a\r\nb", "xA\r\nB", 1},
  };
  // Behind 100 spaces the text lies in the vector blocks.
  for (size_t lead : {0, 100})
    for (bool stored : {false, true})
      for (const NamedFinder& finder : Finders())
        for (const Case& c : cases) {
          const Bytes plain = BytesOf(std::string(lead, ' ') + c.text);
          const Bytes text = stored ? Scrambled(plain) : plain;
          const size_t expected = c.expected == kNoMatch ? kNoMatch : lead + c.expected;
          EXPECT_EQ(finder.find(text, PatternOf(c.typed, stored), 0), expected)
              << c.what << (stored ? ", stored, " : ", plain, ") << finder.name << ", after "
              << lead;
        }
}

TEST(TextMatchTest, MatchesOnlyWhollyInsideTheSpanFromTheStart) {
  struct Case {
    const char* what;
    std::string typed, text;
    size_t from, expected;
  } cases[] = {
      {"at the very end", "vege", "a vege", 0, 2},
      {"running past the end", "veget", "a vege", 0, kNoMatch},
      {"one byte at the end", "e", "xyzE", 0, 3},
      {"from the match itself", "ab", "xxab", 2, 2},
      {"from past the match", "ab", "xxab", 3, kNoMatch},
      {"from the end", "a", "aaa", 3, kNoMatch},
      {"from far past the end", "a", "aaa", 1000, kNoMatch},
      {"the first of overlapping", "aa", "xaaa", 0, 1},
      {"overlapping, from inside", "aba", "ababa", 1, 2},
      {"in an empty span", "a", "", 0, kNoMatch},
      {"an empty text", "", "abc", 0, kNoMatch},
      {"longer than the span", "abcd", "abc", 0, kNoMatch},
  };
  for (const NamedFinder& finder : Finders())
    for (const Case& c : cases) {
      const Bytes text = BytesOf(c.text);  // exactly its bytes, for the sanitizer
      EXPECT_EQ(finder.find(text, PatternOf(c.typed, false), c.from), c.expected)
          << c.what << ", " << finder.name;
    }
}

TEST(TextMatchTest, RefusesAPatternMadeByHandThatDoesNotFit) {
  const Bytes text = BytesOf("xxABxx");
  EXPECT_EQ(FindMatch(text, SearchPattern{"AB", "a"}), kNoMatch) << "forms of different lengths";
  EXPECT_EQ(FindMatch(text, SearchPattern{"AB", "ab", 9, 200}), 2u)
      << "filter places outside the text";
}

// Every match place 0 ... 70 (across the 16- and 32-byte blocks and the
// two-block steps) in spans of every length, for texts of 1 to 50 bytes;
// each span is a buffer of its own, so a read past it is seen.
TEST(TextMatchTest, FindsAMatchAtEveryPlaceInSpansOfEveryLength) {
  for (size_t length : {1, 2, 3, 7, 16, 17, 31, 32, 33, 50}) {
    std::string typed;
    for (size_t i = 0; i < length; ++i) typed += static_cast<char>('a' + i % 26);
    const SearchPattern pattern = PatternOf(typed, false);
    for (size_t place = 0; place <= 70; ++place) {
      Bytes whole(place + length + 40, '.');
      std::copy(typed.begin(), typed.end(), whole.begin() + place);
      whole[place + length - 1] = UpperTable[whole[place + length - 1]];
      for (const NamedFinder& finder : Finders())
        for (size_t size = 0; size <= whole.size(); ++size) {
          const Bytes span(whole.begin(), whole.begin() + size);
          const size_t expected = place + length <= size ? place : kNoMatch;
          ASSERT_EQ(finder.find(span, pattern, 0), expected)
              << finder.name << ": text of " << length << " at " << place << " in " << size;
        }
    }
  }
}

// Random texts over a few bytes, so that partial matches are everywhere,
// against the rule read one position after the other.
TEST(TextMatchTest, AgreesWithThePlainRuleOverRandomTexts) {
  std::mt19937 random(20240519);
  const std::string alphabet = "aAbB\xA0\x8F\x93\xA7\x7F.";
  auto randomText = [&](size_t size) {
    std::string text(size, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
  };
  const std::vector<NamedFinder> finders = Finders();
  for (int round = 0; round < 20000; ++round) {
    const size_t size = round % 10 == 0 ? 2000 + random() % 3000 : random() % 300;
    const Bytes plain = BytesOf(randomText(size));
    const size_t length = 1 + random() % (round % 3 == 0 ? 50 : 4);
    std::string typed = randomText(length);
    if (size >= length && random() % 2) {  // a text taken from the span, in another case
      const size_t at = random() % (size - length + 1);
      typed = LowerCase(std::string(plain.begin() + at, plain.begin() + at + length));
    }
    const bool stored = round % 2;
    const Bytes text = stored ? Scrambled(plain) : plain;
    SearchPattern pattern = PatternOf(typed, stored);
    const size_t from = random() % (size + 2);
    const size_t expected = ReferenceMatch(text, pattern, from);
    for (const NamedFinder& finder : finders)
      ASSERT_EQ(finder.find(text, pattern, from), expected)
          << finder.name << ", round " << round << ", from " << from;
    // Any two filter places give the same answer.
    pattern.filterFirst = static_cast<uint8_t>(random() % length);
    pattern.filterSecond = static_cast<uint8_t>(random() % length);
    for (const NamedFinder& finder : finders)
      ASSERT_EQ(finder.find(text, pattern, from), expected)
          << finder.name << ", round " << round << ", filter places " << int(pattern.filterFirst)
          << " and " << int(pattern.filterSecond);
  }
}

}  // namespace
