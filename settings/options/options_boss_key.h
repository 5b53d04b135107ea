// The boss-key folder's line on the options panel: Boss_Key_Dir shown over
// the panel's own pixels, and edited in place from the current directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BossKeyLine {
  std::string start;           // the current directory, the edit's starting text
  uint16_t right = 0;          // the last column the line may cover
  std::vector<uint8_t> under;  // the panel's pixels under it
};

// Keeps the pixels under the line (wide enough for the starting text when
// that is longer than the line) and draws the folder on it.
BossKeyLine OpenBossKeyLine();

// Lets the reader edit the folder with the panel's buttons live; a text
// entered becomes Boss_Key_Dir, a cancel keeps it. The line then shows the
// folder again. Answers the button that ended the edit, 0 for none.
uint16_t EditBossKeyLine(const BossKeyLine& line);
