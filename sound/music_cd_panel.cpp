#include "sound/music_cd_panel.h"

#include <string>

#include "content/content_block.h"
#include "input/cursor.h"
#include "input/input_wait.h"
#include "input/key_text.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "picture/panel_slide.h"
#include "platform/keyboard.h"
#include "sound/cd_player.h"
#include "sound/hotkeys.h"
#include "sound/music_cd_panel_drawing.h"
#include "sound/music_cd_panel_layout.h"
#include "ui/bottom_bar.h"
#include "ui/list_selector.h"
#include "ui/ui_state.h"
#include "ui/widget_cursor.h"

namespace {

// The panel is shown: the input wait polls the drive and keeps the status
// line current.
bool panelOpen = false;

int MusicEntries() { return static_cast<int>(Header().MusicTitles.size()); }

void ServeMusicList(std::string& key) {
  ListSelector(MusicListGeometry(MusicEntries()), kMusicMenu, key);
}

// The music list's highlight over a freshly drawn panel.
void DrawMusicList() {
  DrawHighlightOnNewLists();
  std::string noKey;
  ServeMusicList(noKey);
}

void ShowPointer() {
  ReleaseCursor();
  ShowCursor();
}

// The track whose button lies under the pointer (whether the disc has it or
// not), 0 for none.
int TrackUnderPointer() {
  const int16_t x = Mouse().MouseX, y = Mouse().MouseY;
  for (int t = 1; t <= kTrackButtons; ++t) {
    const int left = TrackButtonX(t), top = TrackButtonY(t);
    if (left <= x && x < left + kTrackButtonWidth && top < y && y < top + kTrackButtonHeight)
      return t;
  }
  return 0;
}

bool OnStopButton() {
  const int16_t x = Mouse().MouseX, y = Mouse().MouseY;
  return kStopLeft <= x && x <= kStopRight && kStopTop <= y && y <= kStopBottom;
}

void WaitButtonsUp(bool rightToo) {
  while ((Mouse().LeftDown || (rightToo && Mouse().RightDown)) && !platform::QuitRequested())
    PollMouse();
}

// A left click on a track button plays from that track, on the stop button
// stops the CD; each acts once the button is released.
void ServeCdButtons() {
  if (!CdPlayer().cdDrivePresent || !Mouse().LeftDown) return;
  if (const int track = TrackUnderPointer()) {
    WaitButtonsUp(false);
    PlayTrack(static_cast<uint16_t>(track));
  } else if (OnStopButton()) {
    WaitButtonsUp(false);
    StopCD();
  }
}

// Enter chooses the selected entry: its module, or music off on the last.
uint16_t ChosenMusicCommand(const std::string& key) {
  if (key != kEnterKey) return 0;
  const int16_t entry = Ui().SelectedRow[kMusicMenu];
  if (entry == MusicEntries()) return kMusicOffCommand;
  return static_cast<uint16_t>(kPlayModuleCommand + entry);
}

// Runs the panel until a key, button 2 or the right button closes it;
// answers the key that closed it.
std::string RunPanel() {
  std::string key;
  bool closing = false;
  do {
    WaitInput(false);
    key = Keys().LastKeyText;
    const bool rightDown = Mouse().RightDown;
    ServeCdButtons();
    ServeMusicList(key);
    const int16_t button = BottomBarHit(true, false);
    closing = key == kEnterKey || key == kEscapeKey || IsKey(key, 'z') ||
              button == kMusicButton || rightDown;
  } while (!closing);
  return key;
}

// A new disc in the drive while the panel is open: the panel slides out and
// comes back with the new disc's track buttons.
void RedrawPanelForNewDisc() {
  HideCursor();
  SlideUp(kPanelLines);
  DrawPanel();
  SlideDown(kPanelLines);
  DrawMusicList();
  ShowPointer();
}

}  // namespace

void MusicCDPanel() {
  panelOpen = true;
  DrawPanel();
  SlideDown(kPanelLines);
  ShowPointer();
  DrawMusicList();

  const std::string key = RunPanel();
  QueueCommand(ChosenMusicCommand(key));
  WaitButtonsUp(true);
  PerformMusicCommand(Ui().PendingCommand);

  FlushKeyboard();
  ClearPendingCommand();
  HideCursor();
  SlideUp(kPanelLines);
  ShowPointer();
  panelOpen = false;
  // A click on the bottom bar marked its button pressed.
  RedrawBottomBar();
}

void KeepCdPanelCurrent() {
  PollCdWhenDue(panelOpen);
  if (panelOpen && CdPlayer().cdStatus != LastShownStatus()) {
    const bool shown = HideCursorForDrawing();
    DrawCDStatus();
    ShowCursorAfterDrawing(shown);
  }
  if (panelOpen && CdPlayer().newDiscSeen) RedrawPanelForNewDisc();
  NoteShownStatus();
}
