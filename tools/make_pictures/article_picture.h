// What the article pictures share: a canvas whose surround is transparent
// until painted, and the step to at most 31 colours and the key colour, so
// that two pictures (or a picture and an initial letter) fit the reader's
// 64 picture colours together.
#pragma once

#include <string>
#include <vector>

#include "tools/make_pictures/bitmap_text.h"
#include "tools/make_pictures/canvas.h"
#include "tools/make_pictures/indexed_picture.h"

constexpr int kArticlePictureColours = 31;

// A canvas with a dark matte: edges blend towards the dimmed page.
Canvas ArticleCanvas(int width, int height);
IndexedPicture FinishArticlePicture(const Canvas& canvas, uint16_t number,
                                    Dither dither = Dither::Diffused, float strength = 0.5f,
                                    int colours = kArticlePictureColours);

// A one-pixel frame round the whole canvas.
void Frame(Canvas& canvas, Rgb colour);
// A soft shadow ellipse under an object.
void DropShadow(Canvas& canvas, float cx, float cy, float rx, float ry);
// Every painted shape's outline: pixels just outside painted ones darkened.
void Outline(Canvas& canvas, Rgb colour, float width);
// Text in one of our bitmap fonts, its glyph cells' top left at (x, y).
void Text(Canvas& canvas, const BitmapFont& font, int x, int y, int spacing,
          const std::string& text, Rgb colour, int scale = 1);
// A lit sphere's paint: dark to light by the light from the upper left.
Paint Sphere(float cx, float cy, float r, Rgb dark, Rgb light);

// A flying dragon's silhouette around (x, y), 60 pixels wide at scale 1.
void PaintDragon(Canvas& canvas, float x, float y, float scale, Rgb colour);
// The four editors and the cat, 220 x 92 at scale 1, from (x, y).
void PaintEditorialTeam(Canvas& canvas, float scale, float x, float y);

// The article pictures by kind; MakeArticlePictures gives all of them.
// Each is sized for the place its article gives it.
std::vector<IndexedPicture> MakeDevicePictures();  // 73, 76-79, 82, 83, 88
std::vector<IndexedPicture> MakeScenePictures();   // 70-72, 80, 87, 89
std::vector<IndexedPicture> MakeChartPictures();   // 74, 75, 81, 84-86
std::vector<IndexedPicture> MakeNewsPictures();    // 140-145
std::vector<IndexedPicture> MakeFeaturePictures(); // 150-154
