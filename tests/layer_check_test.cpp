// The build's check that a layer includes only the layers it uses, run on
// two small layers of its own: "low" used by "high".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/test_platform.h"

namespace {

struct Case {
  const char* name;
  const char* lowHeader;  // low/low.h
  bool extraFile;         // a file in low/ that no layer lists
  bool passes;
  const char* offence;    // in the report when refused
};

// Runs the check over the two layers; answers its exit status and output.
int RunCheck(const Case& c, std::string& report) {
  const std::string dir = testing_support::MakeTempDir();
  std::filesystem::create_directories(dir + "low");
  std::filesystem::create_directories(dir + "high");
  testing_support::WriteFile(dir + "low/low.h", c.lowHeader);
  testing_support::WriteFile(dir + "high/high.h", "#include \"low/low.h\"\n");
  if (c.extraFile) testing_support::WriteFile(dir + "low/stray.cpp", "");
  testing_support::WriteFile(dir + "layers.txt",
                             "layer|low|low|" + dir + "low/low.h\n" +
                                 "layer|high|high,low|" + dir + "high/high.h\n" +
                                 "folder|" + dir + "low\nfolder|" + dir + "high\n");
  const std::string command = std::string(TAVIRON_CMAKE) + " -DMANIFEST=" + dir +
                              "layers.txt -DSOURCE_DIR=" + dir + " -DSTAMP=" + dir +
                              "checked -P " + TAVIRON_LAYER_CHECK + " >" + dir + "out.txt 2>&1";
  const int status = std::system(command.c_str());
  report = testing_support::ReadFile(dir + "out.txt");
  return status;
}

TEST(LayerCheck, ALayerIncludesOnlyTheLayersItUsesAndEveryFileIsListed) {
  const Case cases[] = {
      {"a use of the layer below", "#pragma once\n", false, true, ""},
      {"an include of the layer above", "#include \"high/high.h\"\n", false, false,
       "low/low.h (low): includes high/high.h of layer high"},
      {"an indented include", "  #  include \"high/high.h\"\n", false, false,
       "includes high/high.h of layer high"},
      {"a file no layer lists", "#pragma once\n", true, false, "low/stray.cpp: listed by no layer"},
  };
  for (const Case& c : cases) {
    std::string report;
    const int status = RunCheck(c, report);
    EXPECT_EQ(status == 0, c.passes) << c.name << "\n" << report;
    if (!c.passes) {
      EXPECT_NE(report.find(c.offence), std::string::npos) << c.name << "\n" << report;
    }
  }
}

}  // namespace
