// The position bar on the bottom bar: a thumb on the track from x = 178 to
// 470, rows 428 to 431, that shows a page among the pages of an article or
// a section among the sections of the contents screen. PositionBar sets the
// target ends; the thumb jumps there at the next draw when a jump is
// pending, and otherwise slides there a few pixels per retrace.
#pragma once

#include <cstdint>

// The column mode of the text being read (the ViewRange's): the thumb
// covers the two pages shown in two columns.
enum class Columns : uint8_t { One = 1, Two = 2 };

constexpr int16_t kTrackLeft = 178;
constexpr int16_t kTrackRight = 470;
constexpr uint16_t kTrackTop = 428;

struct PositionBarState {
  int16_t thumbLeft = kTrackLeft;  // the ends drawn last
  int16_t thumbRight = kTrackRight;
  int16_t targetLeft = kTrackLeft;  // where the thumb is going
  int16_t targetRight = kTrackRight;
  bool jumpPending = false;  // the next draw puts the thumb at its targets at once
};
const PositionBarState& PositionBarThumb();

struct ThumbEnds {
  int16_t left = 0;
  int16_t right = 0;
};

// The thumb for value among count, in a one- or two-column range: the
// track 178 ... 470 divided by count, at least 24 pixels, twice as wide in
// two columns. A count below 1 counts as 1.
ThumbEnds PositionBarEnds(int value, int count, Columns columns);

// Sets the thumb's targets for value among count with the column mode of
// the text being read, whichever screen calls, and draws it
// (DrawPositionBar). The article viewer installs where that mode comes from
// at start-up; without it the bar counts in one column.
void PositionBar(int value, int count);
using ColumnModeQuery = Columns (*)();
void InstallColumnModeQuery(ColumnModeQuery query);

// Marks the bar so that the next draw jumps to the targets (a new screen).
void MarkPositionBar();

// One retrace, then each end moves up to 4 pixels towards its target (all
// the way when a jump is pending) and the thumb is drawn; while the article
// viewer has a link chosen with Tab, the pointer then shows the link cursor
// (image 6). Does nothing when the thumb is at its targets and no jump is
// pending. The article viewer installs where its choice is asked at
// start-up; without it no link is chosen.
void StepPositionBar();
using KeyboardLinkQuery = bool (*)();
void InstallKeyboardLinkQuery(KeyboardLinkQuery query);

// When a jump is pending: draws the thumb at its targets at once and clears
// the mark. Otherwise nothing; StepPositionBar then slides the thumb.
void DrawPositionBar();
