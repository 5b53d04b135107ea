// Drawing the music and CD panel below the visible page: its background,
// the music titles with the entry that plays selected, the track
// buttons of the disc in the drive, the stop button's place and the drive's
// status line.
#pragma once

#include <cstdint>

// The selected music entry: the module that plays (at most M), or entry M
// (music off) when none is loaded.
int16_t PlayingMusicEntry();

// Draws the whole panel with the normal pointer hidden; polls the drive
// first, so that the track buttons show the disc in it.
void DrawPanel();
// Redraws the status text alone: green when the drive is ready or plays,
// red when it is not ready or there is none.
void DrawCDStatus();
// lastShownStatus: cdStatus when the status line was last drawn or
// checked.
uint16_t LastShownStatus();
void NoteShownStatus();
