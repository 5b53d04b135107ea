#include "tools/tavpack/line_breaking.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr double kNormalGap = kCellPixels;
// First fit divides a word when the line would be looser than kLooseGap
// without it; beyond kWideGap the paragraph is broken anew.
constexpr double kLooseGap = 1.5 * kNormalGap;
constexpr double kWideGap = 2 * kNormalGap;
constexpr double kUnstretchedGap = 1000;  // a line the reader leaves as it is
// What a divided word costs against the squared widening of the gaps: as
// much as one line 8 pixels looser, and three times that for the second of
// two divided lines in a row or for the line before the paragraph's last.
constexpr double kDivisionCost = 64;
constexpr double kReluctantDivisionCost = 192;
constexpr double kNoCost = std::numeric_limits<double>::infinity();

const LineMeasure kSpace{1, 1, 0};

// The places where a line may end, numbered from 1 in the order of the
// text (every break of a word, then the word's end); place 0 is the
// paragraph's start.
class Paragraph {
 public:
  Paragraph(const std::vector<WrapWord>& words, int columnCells)
      : words_(words), columnCells_(columnCells) {
    for (size_t w = 0; w < words.size(); ++w) {
      for (size_t d = 0; d < words[w].breaks.size(); ++d) ends_.push_back({w, static_cast<int>(d)});
      ends_.push_back({w, -1});
      wordsBefore_.push_back(w == 0 ? LineMeasure{} : wordsBefore_.back() + words[w - 1].measure);
    }
  }

  size_t Last() const { return ends_.size(); }
  const LineEnd& End(size_t place) const { return ends_[place - 1]; }
  bool Divides(size_t place) const { return place > 0 && End(place).division >= 0; }

  // Where the line that follows place a starts.
  LineEnd StartAfter(size_t a) const {
    if (a == 0) return {0, -1};
    if (End(a).division < 0) return {End(a).word + 1, -1};
    return End(a);
  }

  // What the line from place a to place b takes; none when it holds nothing.
  std::optional<LineMeasure> Measure(size_t a, size_t b) const {
    const LineEnd start = StartAfter(a);
    const LineEnd& end = End(b);
    const WrapWord& first = words_[start.word];
    const WrapWord& last = words_[end.word];
    const LineMeasure firstPart =
        start.division < 0 ? first.measure : first.breaks[start.division].tail;
    const LineMeasure lastPart = end.division < 0 ? last.measure : last.breaks[end.division].head;
    if (start.word < end.word) {
      LineMeasure line =
          firstPart + lastPart + wordsBefore_[end.word] - wordsBefore_[start.word + 1];
      for (size_t w = start.word; w < end.word; ++w) line += kSpace;
      return line;
    }
    if (start.division < 0) return lastPart;
    if (end.division < 0) return firstPart;
    if (last.breaks[end.division].headEnd <= first.breaks[start.division].tailStart)
      return std::nullopt;
    return firstPart + lastPart - first.measure;
  }

  // The gap of the line from a to b; none when it does not fit. The last
  // line is not stretched, so any that fits is as good as a full one.
  std::optional<double> Gap(size_t a, size_t b) const {
    std::optional<LineMeasure> line = Measure(a, b);
    if (!line || line->cells > columnCells_) return std::nullopt;
    return b == Last() ? kNormalGap : JustifiedGap(*line, columnCells_);
  }

  // Refuses the word the line from a could not hold.
  bool Refuse(size_t a, SourceError& error) const {
    const size_t word = StartAfter(a).word;
    return Fail(error, "", words_[word].sourceLine,
                "a word of " + std::to_string(words_[word].measure.cells) +
                    " characters is wider than its column of " + std::to_string(columnCells_));
  }

 private:
  const std::vector<WrapWord>& words_;
  int columnCells_;
  std::vector<LineEnd> ends_;
  std::vector<LineMeasure> wordsBefore_;  // of the words before each, without spaces
};

// First fit: the most whole words a line holds, or a division of the next
// word when that makes a loose line tighter.
bool FirstFit(const Paragraph& paragraph, std::vector<size_t>& places, SourceError& error) {
  for (size_t a = 0; a < paragraph.Last();) {
    std::optional<size_t> whole;
    size_t b = a + 1;
    for (; b <= paragraph.Last(); ++b)
      if (!paragraph.Divides(b)) {
        if (!paragraph.Gap(a, b)) break;
        whole = b;
      }
    const double wholeGap = whole ? *paragraph.Gap(a, *whole) : kNoCost;
    std::optional<size_t> chosen = whole;
    double chosenGap = wholeGap;
    for (size_t d = whole.value_or(a) + 1; wholeGap > kLooseGap && d < b; ++d) {
      std::optional<double> gap = paragraph.Gap(a, d);
      // Two divided lines in a row, or a divided line before the
      // paragraph's last, only instead of a wide gap.
      const bool reluctant = paragraph.Divides(a) || paragraph.Gap(d, paragraph.Last());
      if (!gap || *gap >= chosenGap || (reluctant && wholeGap <= kWideGap)) continue;
      chosen = d;
      chosenGap = *gap;
    }
    if (!chosen) return paragraph.Refuse(a, error);
    places.push_back(*chosen);
    a = *chosen;
  }
  return true;
}

double WidestGap(const Paragraph& paragraph, const std::vector<size_t>& places) {
  double widest = 0;
  for (size_t i = 0, a = 0; i < places.size(); a = places[i++])
    widest = std::max(widest, *paragraph.Gap(a, places[i]));
  return widest;
}

// Every line the paragraph may have, from each place to each later one it
// fits, handed to visit(a, b, gap) in the order of a dynamic programme.
template <typename Visit>
void ForEachLine(const Paragraph& paragraph, Visit visit) {
  for (size_t a = 0; a < paragraph.Last(); ++a)
    for (size_t b = a + 1; b <= paragraph.Last(); ++b) {
      std::optional<double> gap = paragraph.Gap(a, b);
      if (gap) {
        visit(a, b, *gap);
      } else if (!paragraph.Divides(b) && paragraph.Measure(a, b)) {
        break;  // a whole word that does not fit: nothing later fits either
      }
    }
}

// The ends whose widest gap is the narrowest the paragraph allows, and of
// those the ones with the least sum of squared widenings and divisions.
std::vector<size_t> Optimal(const Paragraph& paragraph) {
  const size_t last = paragraph.Last();
  std::vector<double> widest(last + 1, kNoCost);
  widest[0] = 0;
  ForEachLine(paragraph, [&](size_t a, size_t b, double gap) {
    widest[b] = std::min(widest[b], std::max(widest[a], gap));
  });
  std::vector<double> cost(last + 1, kNoCost);
  std::vector<size_t> from(last + 1, 0);
  cost[0] = 0;
  ForEachLine(paragraph, [&](size_t a, size_t b, double gap) {
    if (gap > widest[last] || cost[a] == kNoCost) return;
    double line = (gap - kNormalGap) * (gap - kNormalGap);
    if (paragraph.Divides(b)) line += paragraph.Divides(a) ? kReluctantDivisionCost : kDivisionCost;
    if (b == last && paragraph.Divides(a)) line += kReluctantDivisionCost - kDivisionCost;
    if (cost[a] + line < cost[b]) {
      cost[b] = cost[a] + line;
      from[b] = a;
    }
  });
  std::vector<size_t> places;
  for (size_t b = last; b > 0; b = from[b]) places.insert(places.begin(), b);
  return places;
}

}  // namespace

double JustifiedGap(const LineMeasure& line, int columnCells) {
  if (line.cells == columnCells) return kNormalGap;
  const Stretch stretch = StretchOf(line, columnCells);
  if (!stretch.stretched) return kUnstretchedGap;
  return kNormalGap + static_cast<double>(kCellPixels * (columnCells - line.cells)) /
                          (line.spaces + line.captionSpaces);
}

bool BreakParagraph(const std::vector<WrapWord>& words, int columnCells,
                    std::vector<BrokenLine>& lines, SourceError& error) {
  lines.clear();
  if (words.empty()) return true;
  const Paragraph paragraph(words, columnCells);
  std::vector<size_t> places;
  if (!FirstFit(paragraph, places, error)) return false;
  if (WidestGap(paragraph, places) > kWideGap) places = Optimal(paragraph);
  for (size_t i = 0, a = 0; i < places.size(); a = places[i++])
    lines.push_back(
        {paragraph.StartAfter(a), paragraph.End(places[i]), *paragraph.Measure(a, places[i])});
  return true;
}
