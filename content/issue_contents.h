// An issue as the builder assembles it and takes it apart: every field of
// the ContentHeader, the plain (unscrambled) article texts, the base
// palette, the cursor images and the embedded files by number.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/content_layout.h"

struct IssueSection {
  std::string title;           // code-page bytes, as stored (0xFA, 0xF9 kept)
  uint16_t firstArticle = 1;
};

struct IssueArticle {
  std::string title;           // code-page bytes, at most 40
  std::vector<uint8_t> text;   // plain markup bytes
};

struct IssueContents {
  std::string issueName;       // IssueName, at most 80
  std::string fileStem;        // FileStem, at most 80
  uint16_t sectionListWidth = 0;
  uint16_t articleListWidth = 0;
  uint16_t centreTitles = 0;
  std::string issueCaption;    // at most 50
  std::vector<std::string> musicTitles;
  std::vector<IssueSection> sections;
  std::vector<IssueArticle> articles;          // article k is articles[k - 1]
  std::array<uint8_t, kPaletteBytes> palette{};
  std::array<uint8_t, kCursorBytes> cursors{};
  std::vector<std::vector<uint8_t>> files;     // file n is files[n - 1]; empty: no file
};
