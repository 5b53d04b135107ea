// Turns a read manifest into the issue's contents: the header fields, the
// articles in their stored form, the embedded files, and the generated
// hypertext database (file 20) and FileCatalogue (file 21) unless the
// manifest gives them as files. What the reader would show badly or stop
// on in the articles' pages goes to findings; the pages whose breaks the
// balance of text articles moved go to balance.
#pragma once

#include <string>
#include <vector>

#include "content/issue_contents.h"
#include "tools/tavpack/manifest.h"
#include "tools/tavpack/page_balance.h"
#include "tools/tavpack/reader_findings.h"

constexpr int kFileCatalogueFile = 21;
// Music titles 1 to 3 play the modules of files 25 to 27.
constexpr int kFirstMusicFile = 25;
constexpr int kMusicModules = 3;

struct BalancedArticle {
  std::string path;  // as messages show it
  std::vector<BalancedPart> parts;
};

struct PageBalance {
  bool off = false;  // --no-page-balance
  std::vector<BalancedArticle> articles;
};

bool AssembleIssue(const Manifest& manifest, IssueContents& contents, ReaderFindings& findings,
                   PageBalance& balance, SourceError& error);
