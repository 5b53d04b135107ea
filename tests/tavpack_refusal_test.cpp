// Faults in the sources stop tavpack build with the file and line (and
// column for a character) and leave no output behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/tavpack_fixture.h"
#include "tests/test_platform.h"

namespace {

using namespace tavpack_testing;

struct Refusal {
  std::string name;
  std::function<void(SourceFiles&)> breakIt;
  std::string where;    // "file:line:" as the message starts, file relative to the folder
  std::string message;  // a part of the message
};

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

const std::vector<Refusal>& Refusals() {
  static const std::vector<Refusal> refusals = {
      {"missing article", [](SourceFiles& f) { f.erase("b.txt"); }, "issue.txt:17:", "cannot read"},
      {"missing picture",
       [](SourceFiles& f) { f["issue.txt"] += "\n[file 30]\nsource = nincs.png\n"; },
       "issue.txt:21:", "nincs.png: no such file"},
      {"bad picture",
       [](SourceFiles& f) {
         f["issue.txt"] += "\n[file 30]\nsource = rossz.png\n";
         f["rossz.png"] = "not a picture at all";
       },
       "issue.txt:21:", "rossz.png"},
      {"label defined twice",
       [](SourceFiles& f) { f["b.txt"] = "Első sor.\n#elso\nMásik.\n#masodik\nx\n"; },
       "b.txt:2:", "label 'elso' is defined twice"},
      {"link to no label", [](SourceFiles& f) { f["a.txt"] = "Szöveg.\n\nLásd {{itt\\sehol}}.\n"; },
       "a.txt:3:", "link to label 'sehol', which no article defines"},
      {"picture description that jumps to no label",
       [](SourceFiles& f) {
         f["issue.txt"] += "\n[file 30]\nsource = x.dat\ndescription = #masodik_es_meg_tobbet\n";
         f["x.dat"] = "adat";
       },
       "issue.txt:21:", "jumps to label 'masodik_es_meg_tobbe', which no article defines"},
      {"label name too long",
       [](SourceFiles& f) { f["b.txt"] = "#masodik\nx\n#tizenhetbetusneve\ny\n"; },
       "b.txt:3:", "at most 16"},
      {"label with no line after it", [](SourceFiles& f) { f["b.txt"] = "#masodik\nx\n#vege\n"; },
       "b.txt:3:", "no displayed line after it"},
      {"character without a byte", [](SourceFiles& f) { f["b.txt"] = "#masodik\nÁra 5 € csak.\n"; },
       "b.txt:2:7:", "U+20AC"},
      {"word wider than its column",
       [](SourceFiles& f) { f["b.txt"] = "#masodik\n" + std::string(76, 'w') + "\n"; },
       "b.txt:2:", "wider than its column of 75"},
      {"word wider than two columns' width",
       [](SourceFiles& f) {
         f["b.txt"] = "#masodik\n" + std::string(37, 'w') + "\n";
         f["issue.txt"] += "columns = 2\n";
       },
       "b.txt:2:", "wider than its column of 36"},
      {"preformatted line too long",
       [](SourceFiles& f) { f["b.txt"] = "#masodik\n{@pre}" + std::string(76, 'p') + "\n"; },
       "b.txt:2:", "reaches 608 pixels"},
      {"picture command to no file", [](SourceFiles& f) { f["b.txt"] = "#masodik\n{@P099}\n"; },
       "b.txt:2:", "names file 99"},
      {"background that is no file", [](SourceFiles& f) { f["issue.txt"] += "background = 30\n"; },
       "issue.txt:17:", "background 30"},
      {"too many music titles",
       [](SourceFiles& f) { f["issue.txt"] += "\n[music]\n" + Repeat("title = Zene\n", 11); },
       "issue.txt:32:", "more than 10 music titles"},
      {"too many sections",
       [](SourceFiles& f) { f["issue.txt"] += Repeat("[section]\ntitle = R\n", 98); },
       "issue.txt:214:", "more than 98 sections"},
      {"title too long",
       [](SourceFiles& f) {
         f["issue.txt"] += "\n[section]\ntitle = " + std::string(41, 't') + "\n";
       },
       "issue.txt:22:", "41 characters long; at most 40"},
      {"music title without its module",
       [](SourceFiles& f) { f["issue.txt"] += "\n[music]\ntitle = Egy\ntitle = Ki\n"; },
       "issue.txt:21:", "plays file 25"},
      {"palette of a wrong size", [](SourceFiles& f) { f["palette.pal"] = std::string(10, '\0'); },
       "issue.txt:7:", "has 10 bytes"},
      {"article list wider than the reader keeps its background",
       [](SourceFiles& f) {
         std::string& issue = f["issue.txt"];
         issue.replace(issue.find("article-list-width = 20"), 23, "article-list-width = 41");
       },
       "issue.txt:6:", "from 0 to 40"},
      {"unknown key", [](SourceFiles& f) { f["issue.txt"] += "colour = piros\n"; },
       "issue.txt:20:", "unknown key 'colour'"},
  };
  return refusals;
}

TEST(TavpackRefusal, EachFaultIsNamedAndNothingIsWritten) {
  for (const Refusal& refusal : Refusals()) {
    SCOPED_TRACE(refusal.name);
    std::string dir = testing_support::MakeTempDir();
    SourceFiles files = MinimalSources();
    refusal.breakIt(files);
    WriteSources(dir + "src/", files);
    std::string output = dir + "issue";
    CommandResult result = Build(dir + "src", output);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(dir + "src/" + refusal.where), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(refusal.message), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
        << "only src/ is left";
  }
}

TEST(TavpackRefusal, TheUnbrokenFixtureBuilds) {
  std::string dir = testing_support::MakeTempDir();
  WriteSources(dir + "src/", MinimalSources());
  CommandResult result = Build(dir + "src", dir + "issue");
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

}  // namespace
