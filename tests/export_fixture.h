// What the export tests share: a small issue loaded in-process with the
// graphics up, every message box photographed and answered with a key, and
// a fresh working directory whose files the test looks at.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content/issue_contents.h"
#include "tests/article_fixture.h"

namespace export_testing {

using Bytes = std::vector<uint8_t>;

std::string AsString(const Bytes& bytes);

// The lines of a saved text, without their CR LF.
std::vector<std::string> CrLfLines(const std::string& bytes);

class SaveTest : public article_testing::ArticleTest {
 protected:
  // The working directory root/work (with an empty root/work/sub) is made
  // the current directory.
  void SetUp() override;
  void TearDown() override;

  // Loads contents as the issue with article 1 the current text (LoadText
  // with both flags), then brings up the graphics and the input that
  // answers the boxes.
  void Start(const IssueContents& contents);
  // Another issue after Start: loaded, with article 1 the current text.
  void Reload(const IssueContents& contents);

  // Everything under root, as relative paths ("work/NAME").
  std::set<std::string> Tree() const;

  // The boxes shown since the last check were these, in this order, each
  // looking as MessageBox draws its text in its colour.
  struct ShownBox {
    std::string text;
    uint8_t colour = 0;
  };
  void ExpectBoxes(const std::vector<ShownBox>& expected, const std::string& what);
  void ExpectBox(const std::string& text, uint8_t colour, const std::string& what) {
    ExpectBoxes({{text, colour}}, what);
  }
  // The boxes shown since the last check, then forgotten.
  size_t TakeBoxCount();

  std::string root;

 private:
  std::string startDirectory_;
  bool started_ = false;
};

}  // namespace export_testing
