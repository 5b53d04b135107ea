// Pixels, runs, rectangles and lines: exactly which pixels they set, the
// wrap past column 639, the DrawPage offset, and writes beyond the
// FrameBuffer dropped whatever the arguments.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics/drawing_state.h"
#include "graphics/primitives.h"
#include "tests/primitives_fixture.h"

namespace {

using primitives_testing::Block;
using primitives_testing::Painted;
using primitives_testing::PaintedCount;
using primitives_testing::Pixel;
using primitives_testing::Point;
using PrimitivesDrawingTest = primitives_testing::PrimitivesTest;

std::vector<Point> Join(std::vector<Point> a, const std::vector<Point>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(PrimitivesDrawingTest, ShapesSetExactlyTheirPixels) {
  const std::vector<Point> outline = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {2, 2},
                                      {5, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}};
  struct Case {
    std::string name;
    std::function<void()> draw;
    std::vector<Point> expected;
  } cases[] = {
      {"PutPixel", [] { PutPixel(7, 3, 9); }, {{7, 3}}},
      {"HLine of length 0", [] { HLine(3, 4, 0); }, {}},
      {"VLine of length 0", [] { VLine(3, 4, 0); }, {}},
      {"HLine of length 1", [] { HLine(3, 4, 1); }, {{3, 4}}},
      {"VLine of length 1", [] { VLine(3, 4, 1); }, {{3, 4}}},
      {"VLine downwards", [] { VLine(7, 2, 3); }, {{7, 2}, {7, 3}, {7, 4}}},
      {"HLine wraps past column 639", [] { HLine(636, 0, 8); },
       Join(Block(636, 0, 4, 1), Block(0, 1, 4, 1))},
      {"FillRect", [] { FillRect(5, 5, 10, 10); }, Block(5, 5, 6, 6)},
      {"FillRect from the other corner", [] { FillRect(10, 10, 5, 5); }, Block(5, 5, 6, 6)},
      {"FillRect from the mixed corners", [] { FillRect(10, 5, 5, 10); }, Block(5, 5, 6, 6)},
      {"FillRect of one pixel", [] { FillRect(4, 4, 4, 4); }, {{4, 4}}},
      {"FillRect wraps past column 639", [] { FillRect(638, 0, 641, 1); },
       Join(Join(Block(638, 0, 2, 1), Block(0, 1, 2, 1)),
            Join(Block(638, 1, 2, 1), Block(0, 2, 2, 1)))},
      {"FrameRect", [] { FrameRect(2, 1, 5, 3); }, outline},
      {"FrameRect from the other corner", [] { FrameRect(5, 3, 2, 1); }, outline},
      {"FrameRect of one line", [] { FrameRect(2, 1, 4, 1); }, Block(2, 1, 3, 1)},
      {"DrawLine shallow", [] { DrawLine(0, 0, 3, 1); }, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"DrawLine shallow backwards",
       [] { DrawLine(3, 1, 0, 0); },
       {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"DrawLine steep", [] { DrawLine(0, 0, 1, 3); }, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {"DrawLine diagonal", [] { DrawLine(2, 0, 0, 2); }, {{2, 0}, {1, 1}, {0, 2}}},
      {"DrawLine of one pixel", [] { DrawLine(5, 5, 5, 5); }, {{5, 5}}},
      {"DrawLine vertical", [] { DrawLine(1, 3, 1, 1); }, {{1, 1}, {1, 2}, {1, 3}}},
      {"DrawLine horizontal", [] { DrawLine(3, 1, 1, 1); }, {{1, 1}, {2, 1}, {3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitGraphics(1);
    c.draw();
    EXPECT_EQ(Painted(), c.expected);
  }
}

TEST_F(PrimitivesDrawingTest, RunsAndRectanglesUseDrawColor) {
  SetDrawColour(0x8E);
  HLine(0, 0, 1);
  VLine(1, 0, 1);
  FrameRect(2, 0, 2, 0);
  FillRect(3, 0, 3, 0);
  DrawLine(4, 0, 4, 0);
  for (uint32_t x = 0; x < 5; ++x) EXPECT_EQ(Pixel(x, 0), 0x8E) << x;
}

TEST_F(PrimitivesDrawingTest, DrawPage5DrawsIntoTheHiddenPage) {
  SetDrawPage(5);
  PutPixel(0, 0, 9);
  HLine(10, 0, 2);
  FillRect(0, 479, 1, 479);
  EXPECT_EQ(Painted(), (std::vector<Point>{{0, 512}, {10, 512}, {11, 512}, {0, 991}, {1, 991}}));
}

// Widgets on the visible page draw through a scope from inside a hidden-page
// redraw; each scope must give back the page it found, nested or not.
TEST_F(PrimitivesDrawingTest, ADrawPageScopeGivesBackThePageItFound) {
  SetDrawPage(5);
  {
    const DrawPageScope visible(0);
    PutPixel(0, 0, 9);
    {
      const DrawPageScope hidden(5);
      PutPixel(1, 0, 9);
    }
    EXPECT_EQ(Drawing().DrawPage, 0);
    PutPixel(2, 0, 9);
  }
  EXPECT_EQ(Drawing().DrawPage, 5);
  EXPECT_EQ(Painted(), (std::vector<Point>{{0, 0}, {2, 0}, {1, 512}}));
}
// Every case starts inside the FrameBuffer and runs far past its end (1024
// lines); what lies inside is drawn, the rest dropped.
TEST_F(PrimitivesDrawingTest, WritesBeyondTheFrameBufferAreDropped) {
  struct Case {
    std::string name;
    std::function<void()> draw;
    size_t painted;
  } cases[] = {
      {"FillRect on the HiddenPage",
       [] {
         SetDrawPage(5);
         FillRect(0, 500, 639, 600);
       },
       12 * 640},
      {"FillRect of everything", [] { FillRect(0, 0, 65535, 65535); }, 1024 * 640},
      {"HLine from the last line", [] { HLine(600, 1023, 65535); }, 40},
      {"VLine", [] { VLine(5, 1000, 65535); }, 24},
      {"PutPixel", [] { PutPixel(65535, 65535, 9); }, 0},
      {"DrawLine along a line", [] { DrawLine(0, 1020, 65535, 1020); }, 4 * 640},
      {"DrawLine back from far away", [] { DrawLine(65535, 65535, 0, 0); }, 1023},
      {"FrameRect: the top edge, then the sides down to the end",
       [] { FrameRect(0, 0, 65535, 65535); },
       // the top edge covers 65,536 bytes (lines 0 ... 102 of column 0);
       // the left side adds lines 103 ... 1023, the right side (column 65535,
       // that is 255 of the line 102 further down) lines 1 ... 921
       65536 + 921 + 921},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitGraphics(1);
    SetDrawPage(0);
    c.draw();
    EXPECT_EQ(PaintedCount(), c.painted);
  }
}

}  // namespace
