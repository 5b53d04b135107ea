/*
 * Shows and edits the boss-key folder in place on the options panel. OpenBossKeyLine must run
 * first: it keeps the clean pixels that each later redraw puts back before drawing text. The edit
 * starts from the current directory, not from the folder shown.
 */
#include "settings/options/options_boss_key.h"

#include <algorithm>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "platform/files.h"
#include "settings/option_settings.h"
#include "settings/options/options_layout.h"
#include "settings/settings_file.h"
#include "ui/button_set.h"
#include "ui/edit_line.h"
#include "ui/widget_cursor.h"

namespace {

constexpr uint16_t kLineFont = 1;
constexpr uint16_t kCellWidth = 8;
constexpr uint16_t kLineTop = kBossKeyY - 1, kLineBottom = kBossKeyY + 15;
constexpr uint16_t kLastColumn = 639;

// The folder over the saved pixels, as much of it as the line holds.
void ShowFolder(const BossKeyLine& line) {
  // The cursor is hidden while pixels change, and its earlier state is handed back afterwards.
  const bool shown = HideCursorForDrawing();
  PutImage(kBossKeyX, kLineTop, line.under);
  SelectSmallFont(kLineFont);
  SetDrawColour(kBossKeyColour);
  SetTransparent(true);
  DrawText(kBossKeyX, kBossKeyY, CurrentSettings().Boss_Key_Dir.substr(0, kBossKeyChars));
  ShowCursorAfterDrawing(shown);
}

}  // namespace

BossKeyLine OpenBossKeyLine() {
  BossKeyLine line;
  platform::CurrentDirectory(line.start);
  // The saved strip must cover the longer of the line and the starting text, or the edit's text
  // could remain beyond it. It ends at column 639 at the latest.
  const size_t cells = std::max<size_t>(kBossKeyChars, line.start.size());
  line.right = static_cast<uint16_t>(std::min<size_t>(kLastColumn, kBossKeyX + kCellWidth * cells));
  line.under.resize(ImageSize(kBossKeyX, kLineTop, line.right, kLineBottom));
  const bool shown = HideCursorForDrawing();
  // Taken before the folder is drawn, so that the strip holds the bare panel.
  GetImage(kBossKeyX, kLineTop, line.right, kLineBottom, line.under);
  ShowCursorAfterDrawing(shown);
  ShowFolder(line);
  return line;
}

uint16_t EditBossKeyLine(const BossKeyLine& line) {
  const bool shown = HideCursorForDrawing();
  // Clears the folder shown before the edit draws its own text there.
  PutImage(kBossKeyX, kLineTop, line.under);
  ShowCursorAfterDrawing(shown);
  const std::string entered =
      EditLine(kBossKeyX, kBossKeyY, kBossKeyChars, kBossKeyColour, line.start, kEditOptions);
  // An empty result leaves the setting as it was, so the folder cannot be cleared here.
  if (!entered.empty()) SetBossKeyDir(entered);
  ShowFolder(line);
  return LastButton();
}
