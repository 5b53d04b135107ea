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

// One fault made in otherwise valid sources. The edit works on the files in memory, before they
// are written and built, and has to cause an error at exactly the place given in where.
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

// Adds a line to [issue], as its line 9.
void IssueLine(SourceFiles& f, const std::string& line) {
  // The manifest has to contain this line exactly as written, since the result of find is used
  // unchecked. Every line below the new one moves down by one, which matters for expected line
  // numbers further on.
  std::string& manifest = f["issue.txt"];
  const std::string last = "cursors = cursors.bin\n";
  manifest.insert(manifest.find(last) + last.size(), line + "\n");
}

// Names the interface set sajat/, holding these files.
void NamedSet(SourceFiles& f, std::initializer_list<const char*> names) {
  // The set is named by a path relative to the sources. A file's leading number says which role it
  // fills, so 057.ani is file 57; the contents do not matter for these cases, which are refused
  // over the names and roles.
  IssueLine(f, "interface = sajat");
  for (const char* name : names) f[std::string("sajat/") + name] = "zaro";
}

// The table is built on the first call and returned by reference, so the test can loop over it
// without a copy.
const std::vector<Refusal>& Refusals() {
  static const std::vector<Refusal> refusals = {
      {"missing article", [](SourceFiles& f) { f.erase("b.txt"); }, "issue.txt:17:", "cannot read"},
      {"missing picture",
       [](SourceFiles& f) { f["issue.txt"] += "\n[file 30]\nsource = nincs.png\n"; },
       "issue.txt:21:", "nincs.png: no such file"},
      {"bad picture",
       [](SourceFiles& f) {
         // Unlike the missing picture above, this file exists and can be read, so the refusal has
         // to come from its contents.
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
         // The label has 21 characters and the message quotes the first 20, so the case also fixes
         // where a description's jump is cut.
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
         // 37 letters would fit the single column of 75; the appended columns = 2 applies to b.txt
         // and narrows it to 36.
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
      {"hyphenate that is neither on nor off",
       [](SourceFiles& f) { f["issue.txt"] += "hyphenate = igen\n"; },
       "issue.txt:20:", "hyphenate must be a number from 0 to 1"},
      {"hyphenate for an article laid out by hand",
       [](SourceFiles& f) { f["issue.txt"] += "format = lines\nhyphenate = 0\n"; },
       "issue.txt:21:", "hyphenate applies to articles of format text only"},
      {"a no-break space in an article laid out by hand",
       [](SourceFiles& f) {
         // The format line goes to b.txt's section, the last in the manifest. The expected column
         // 3 is where the command starts, after the two digits.
         f["issue.txt"] += "format = lines\n";
         f["b.txt"] = "#masodik\n14{@~}400\n";
       },
       "b.txt:2:3:", "{@~} belongs in the paragraphs of text articles"},
      {"fixed-role files with no set to take them from",
       [](SourceFiles& f) { IssueLine(f, "interface = none"); },
       "issue.txt:9:", "does not give file 1 (frame), file 2 (bottom bar)"},
      {"an interface set without every role", [](SourceFiles& f) { NamedSet(f, {"057.ani"}); },
       "issue.txt:9:", "file 59 (opening animation 2), and the interface set"},
      {"an interface that is no folder", [](SourceFiles& f) { IssueLine(f, "interface = nincs"); },
       "issue.txt:9:", "nincs is not a folder"},
      {"an interface set with two files for one role",
       [](SourceFiles& f) {
         // Both names start with 057, so two files claim the same role whatever their extensions.
         NamedSet(f, {"057.ani", "057.txt"});
       },
       "issue.txt:9:", "it takes one file for 057"},
      {"leave-empty of a file with no role",
       [](SourceFiles& f) { IssueLine(f, "leave-empty = 30"); },
       "issue.txt:9:", "file 30 has no role"},
      {"leave-empty of a file the manifest gives",
       [](SourceFiles& f) {
         IssueLine(f, "leave-empty = 57");
         f["issue.txt"] += "\n[file 57]\nsource = zaro.ani\n";
         f["zaro.ani"] = "zaro";
       },
       "issue.txt:9:", "leave-empty names file 57, which the manifest gives at line 22"},
      {"file-count with no room for the interface set",
       [](SourceFiles& f) { IssueLine(f, "file-count = 40"); },
       "issue.txt:9:", "leaves no room for file 57 (closing animation)"},
  };
  return refusals;
}

// Faults that keep an issue from loading, or its sources from being read,
// are refused also where only what the reader shows badly is warned of.
TEST(TavpackRefusal, EachFaultIsNamedAndNothingIsWritten) {
  // Each fault is built twice, with the checks strict and with them reduced to warnings, and both
  // runs expect the same place and message. WarnOnly therefore must not shift the lines that the
  // table counts.
  for (const Refusal& refusal : Refusals())
    for (bool warnOnly : {false, true}) {
      SCOPED_TRACE(refusal.name + (warnOnly ? " with checks = warn" : ""));
      std::string dir;
      CommandResult result = BuildChanged(
          [&](SourceFiles& f) {
            refusal.breakIt(f);
            if (warnOnly) WarnOnly(f);
          },
          dir);
      std::string output = dir + "issue";
      EXPECT_EQ(result.exitCode, 1);
      // The full path in front of the place ties the match to the right file; message is then
      // looked for anywhere in the error output.
      EXPECT_NE(result.err.find(dir + "src/" + refusal.where), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(refusal.message), std::string::npos) << result.err;
      EXPECT_FALSE(std::filesystem::exists(output));
      // Counting the entries also catches a partly written file left under some other name, which
      // the check of the output path alone would miss.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
          << "only src/ is left";
    }
}

// The control for the table above: the same sources without an edit must build, or a refusal there
// could come from the fixture itself and not from the fault put in.
TEST(TavpackRefusal, TheUnbrokenFixtureBuilds) {
  std::string dir = testing_support::MakeTempDir();
  WriteSources(dir + "src/", MinimalSources());
  CommandResult result = Build(dir + "src", dir + "issue");
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

}  // namespace
