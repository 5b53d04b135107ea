// A text held in memory for the markup and layout tests, with its
// displayed lines found as the LineTable finds them: a label line ('#'
// first) takes none, and the bytes after the last CR LF are no line.
#pragma once

#include <string>
#include <vector>

#include "article/text_view.h"

namespace testing_support {

class SpanText {
 public:
  explicit SpanText(std::string bytes);
  SpanText(const SpanText&) = delete;
  SpanText& operator=(const SpanText&) = delete;

  const TextView& View() const { return view_; }
  // Displayed line n is Lines()[n - 1].
  const std::vector<TextLine>& Lines() const { return lines_; }

 private:
  std::string bytes_;
  TextSpan view_;
  std::vector<TextLine> lines_;
};

}  // namespace testing_support
