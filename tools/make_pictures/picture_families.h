// The demo issue's content pictures by family, each picture with its
// embedded-file number. Everything is painted by code, deterministically.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/make_pictures/indexed_picture.h"

// The area an article or contents background fills: (8, 68) to (631, 420).
constexpr uint16_t kBackgroundWidth = 624;
constexpr uint16_t kBackgroundHeight = 353;
// Initial letters stand three text rows high at the start of a column; the
// paragraph's first three lines are indented by six character cells.
constexpr uint16_t kInitialLetterWidth = 40;
constexpr uint16_t kInitialLetterHeight = 46;
// The letters of pictures 100, 101, ...: A to Z without Q, the Hungarian
// capitals, then Q (code page bytes).
constexpr char kInitialLetterAlphabet[] =
    "ABCDEFGHIJKLMNOPRSTUVWXYZ\x8F\x90\x8D\x95\x99\xA7\x97\x9A\x98Q";
constexpr uint16_t kFirstInitialLetter = 100;

std::vector<IndexedPicture> MakeLogoPictures();        // 8, 15
std::vector<IndexedPicture> MakeBackgroundPictures();  // 60 ... 66
std::vector<IndexedPicture> MakeArticlePictures();     // 70 ... 89, 140 ... 154
std::vector<IndexedPicture> MakeFullScreenPictures();  // 90, 91, 92
std::vector<IndexedPicture> MakeHeadingPictures();     // 93 ... 96
std::vector<IndexedPicture> MakeInitialLetters();      // 100 ... 134

// All of them, in number order.
std::vector<IndexedPicture> MakeDemoPictures();
