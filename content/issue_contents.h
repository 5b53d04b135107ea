// An issue as the builder assembles it and takes it apart: the
// ContentHeader, the plain (unscrambled) article texts, the base palette,
// the cursor images and the embedded files by number.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/content_header.h"
#include "content/content_layout.h"

struct IssueContents {
  // Titles as stored (0xFA, 0xF9 kept, not centred). Its positions (the
  // article offsets, textsEnd, fileOffset, TextBase, headerBytes) follow
  // from the texts and files below: the writer lays them out itself, and
  // reading an issue back fills them in as they stand.
  ContentHeader header;
  std::vector<std::vector<uint8_t>> texts;  // article k's markup is texts[k - 1]
  std::array<uint8_t, kPaletteBytes> palette{};
  std::array<uint8_t, kCursorBytes> cursors{};
  std::vector<std::vector<uint8_t>> files;     // file n is files[n - 1]; empty: no file

  // Appends article A + 1, its title and its text kept in step.
  void AddArticle(std::string title, std::vector<uint8_t> text) {
    header.Articles.push_back({std::move(title)});
    texts.push_back(std::move(text));
  }
};
