// The contents screen: the frame (frame picture, side borders, head line,
// bottom bar) around the background picture, the section list on the left,
// the current section's article titles on the right with the page arrows,
// and the pointer shapes over the arrows. The frame and the head line serve
// the article screen as well.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/list_selector.h"

constexpr uint16_t kFramePicture = 1;
constexpr uint16_t kBottomBarPicture = 2;
constexpr uint16_t kPressedBarPicture = 3;
constexpr uint16_t kDisabledBarPicture = 4;
constexpr uint16_t kLeftBorderPicture = 6;
constexpr uint16_t kRightBorderPicture = 7;

// Once at start-up: the icon sheet cut into the image buffer (and block
// 12) and the small images into the head-line buffer; the frame with its
// saved head-line backgrounds; the button looks cut into blocks 4, 3 and 2,
// with the normal bar left on the screen; the head line.
void BuildScreens();

// Puts the two saved parts of the article-list background back.
void RestoreListBackground();
// Every listed section title.
void DrawSectionList();
// The current section's caption, the titles of the current page (heading
// rows with their small pictures), the page arrows and the position bar.
void DrawArticleList();
// The head line on the visible page: on the contents screen the issue's
// caption and the page counter, on the article screen the title of the
// article loaded, which the article viewer tells at start-up (none without
// it).
void DrawHeadLine();
using LoadedArticleQuery = uint16_t (*)();
void InstallLoadedArticleQuery(LoadedArticleQuery query);
// The frame pictures again (bottom bar in its normal looks) and the head
// line.
void RedrawFrame();
// The background alone at full brightness until a key or click; the caller
// draws the lists again.
void PictureView();
// The pointer's shape over the head-line arrows and elsewhere. A click on a
// shown arrow becomes button 6 or 7 (26 or 27 for the right button) in
// button, and the next iteration waits for the mouse buttons to be up.
void UpdatePointerShape(int16_t& button);
// After a click on a head-line arrow: waits until both mouse buttons are up.
void WaitOutArrowClick();

// A title as a caption: leading spaces and the characters C0h, C3h, C4h
// and 1Ah left out.
std::string CaptionText(std::string_view title);

// The list selectors' geometry of the two lists.
ListGeometry SectionListGeometry();
ListGeometry ArticleListGeometry();
