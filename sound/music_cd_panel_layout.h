// Where the music and CD panel puts its parts, in FrameBuffer coordinates:
// the panel is drawn from line 480 down and slides 140 lines into view, so
// the screen shows FrameBuffer line y at y - 140 while the panel is open.
#pragma once

#include <cstdint>

#include "ui/list_selector.h"

constexpr uint16_t kPanelLines = 140;
constexpr uint16_t kPanelPicture = 9;

// The music list of M entries: entry n's title, and the list selector's
// rows (row r from ListTop + 20 r, 15 lines high).
constexpr uint16_t kMusicTitleX = 20;
constexpr uint16_t MusicTitleY(int entry, int entries) {
  return static_cast<uint16_t>(20 * entry + 515 - 10 * entries);
}
constexpr ListGeometry MusicListGeometry(int entries) {
  return {kMusicTitleX, static_cast<uint16_t>(512 - 10 * entries), 330, 15, 20, entries};
}

// Up to 21 track buttons, seven a row: track t in row (t - 1) / 7 + 1 at
// place k = (t - 1) % 7 + 1.
constexpr int kTrackButtons = 21;
constexpr int kTracksPerRow = 7;
constexpr uint16_t kTrackRowY[] = {0, 490, 522, 554};
constexpr uint16_t kTrackButtonWidth = 24;
constexpr uint16_t kTrackButtonHeight = 24;
constexpr int TrackRow(int track) { return (track - 1) / kTracksPerRow + 1; }
constexpr uint16_t TrackButtonX(int track) {
  return static_cast<uint16_t>(32 * ((track - 1) % kTracksPerRow + 1) + 332);
}
constexpr uint16_t TrackButtonY(int track) { return kTrackRowY[TrackRow(track)]; }

// The stop button, corners included.
constexpr uint16_t kStopLeft = 600, kStopTop = 498, kStopRight = 632, kStopBottom = 564;

// The drive's status line: label, then the status text.
constexpr uint16_t kStatusLabelX = 364, kStatusTextX = 484, kStatusY = 594;
