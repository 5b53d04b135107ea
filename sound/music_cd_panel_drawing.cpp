/*
 * Paints the panel's parts into the frame buffer and remembers which drive status was last shown.
 * DrawPanel runs the full sequence; DrawCDStatus can also run alone to refresh the status text
 * beside a label already on the panel. Font, colours and transparency are shared drawing state, so
 * the drawing helpers set them before they write text, except DrawTrackNumber, which relies on
 * what DrawTrackButtons has set.
 */
#include "sound/music_cd_panel_drawing.h"

#include <algorithm>
#include <string>

#include "content/content_block.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "input/cursor.h"
#include "platform/cd.h"
#include "sound/cd_player.h"
#include "sound/music_cd_panel_layout.h"
#include "sound/music_player.h"
#include "ui/icons.h"
#include "ui/panel_background.h"
#include "ui/ui_state.h"

namespace {

constexpr uint16_t kTextFont = 1;
constexpr uint8_t kSelectedTitleColour = 71;
constexpr uint8_t kOtherTitleColour = 8;
constexpr int kTrackButtonIcon = 18;
constexpr uint8_t kTrackNumberColour = 33;
constexpr uint8_t kStatusLabelColour = 15;
constexpr uint8_t kGoodStatusColour = 2;
constexpr uint8_t kBadStatusColour = 67;
constexpr uint8_t kStatusBackColour = 0;
constexpr const char* kStatusLabel = "CD-ROM Status: ";

uint16_t lastShownStatus = 0;
// The status text keeps the colour of the one before when the status has
// no class of its own.
uint8_t statusColour = kStatusLabelColour;

void DrawMusicTitles(int selected) {
  const auto& titles = Header().MusicTitles;
  const int entries = static_cast<int>(titles.size());
  SelectSmallFont(kTextFont);
  SetTransparent(true);
  for (int n = 1; n <= entries; ++n) {
    SetDrawColour(n == selected ? kSelectedTitleColour : kOtherTitleColour);
    DrawText(kMusicTitleX, MusicTitleY(n, entries), titles[n - 1]);
  }
}

// The track's number on its button: the two-digit numbers of the lower rows
// sit further left, and those of the last row higher.
void DrawTrackNumber(int track) {
  const uint16_t x = TrackButtonX(track), y = TrackButtonY(track);
  const int row = TrackRow(track);
  // Track 10 is in row 2 with its button at (428, 522), so its number goes to (432, 528). Track 8
  // in the same row has one digit and starts 8 pixels in.
  const bool left = row == 3 || (row == 2 && track >= 10);
  DrawText(static_cast<uint16_t>(x + (left ? 4 : 8)), static_cast<uint16_t>(y + (row == 3 ? 4 : 6)),
           std::to_string(track));
}

void DrawTrackButtons() {
  const CdPlayerState& cd = CdPlayer();
  // With no drive or no ready disc the track area shows just the background.
  if (!cd.cdDrivePresent || CdStatusNotReady(cd.cdStatus)) return;
  // The cap also protects TrackButtonY: track 22 would be row 4, past the end of kTrackRowY.
  const int buttons = std::min<int>(cd.highTrack, kTrackButtons);
  SelectSmallFont(kTextFont);
  SetTransparent(true);
  SetDrawColour(kTrackNumberColour);
  for (int t = 1; t <= buttons; ++t) {
    DrawIcon(TrackButtonX(t), TrackButtonY(t), kTrackButtonIcon);
    DrawTrackNumber(t);
  }
}

void DrawStatusLabel() {
  SelectSmallFont(kTextFont);
  SetDrawColour(kStatusLabelColour);
  SetBackColour(kStatusBackColour);
  SetTransparent(false);
  DrawText(kStatusLabelX, kStatusY, kStatusLabel);
  SetTransparent(true);
  // After a full draw, a status with no class of its own appears in the label's colour and not in
  // one left from an earlier opening.
  statusColour = kStatusLabelColour;
}

}  // namespace

int16_t PlayingMusicEntry() {
  const int entries = static_cast<int>(Header().MusicTitles.size());
  const int module = CurrentModule();
  // With four entries, module 2 selects entry 2 and module 0 selects entry 4. The minimum keeps
  // the row inside a shorter list.
  return static_cast<int16_t>(module == 0 ? entries : std::min(module, entries));
}

void DrawPanel() {
  SetCursorShape(kNormalCursor);
  HideCursor();
  DrawPanelBackground(kPanelPicture);
  const int16_t entry = PlayingMusicEntry();
  SelectRow(kMusicMenu, entry);
  MarkPlayingMusicRow(entry);
  DrawMusicTitles(entry);
  PollCD();
  DrawTrackButtons();
  // Must come before DrawCDStatus, because it resets statusColour, which that call then sets or
  // keeps.
  DrawStatusLabel();
  DrawCDStatus();
}

void DrawCDStatus() {
  const CdPlayerState& cd = CdPlayer();
  if (!cd.cdDrivePresent || CdStatusNotReady(cd.cdStatus))
    statusColour = kBadStatusColour;
  else if (cd.cdStatus == platform::kCdDone || cd.cdStatus == platform::kCdDoneBusy)
    statusColour = kGoodStatusColour;
  SelectSmallFont(kTextFont);
  SetDrawColour(statusColour);
  SetBackColour(kStatusBackColour);
  // Opaque text paints its own background, so a new status replaces the old one without the panel
  // picture being drawn again.
  SetTransparent(false);
  DrawText(kStatusTextX, kStatusY, CDStatusText());
  SetTransparent(true);
  lastShownStatus = cd.cdStatus;
}

uint16_t LastShownStatus() { return lastShownStatus; }
// Marks the present status as seen without drawing anything.
void NoteShownStatus() { lastShownStatus = CdPlayer().cdStatus; }
