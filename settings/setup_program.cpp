/*
 * Loads the settings at start-up and, when LoadSettings answers false, has the reader choose a
 * sound configuration and saves a settings file. RunSetup passes the program's own issue path to
 * RunSetupFor, which does the work in order. The chosen values go into the shared Settings record
 * first, because SaveSettings writes from that record. Cancelling the chooser ends the program
 * before this save.
 */
#include "settings/setup_program.h"

#include <optional>

#include "platform/console.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "settings/case_tables.h"
#include "settings/console_window.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "settings/sound_config_screen.h"

namespace {

constexpr uint8_t kNormal = 0x07;  // light grey on black

void WholeScreenWindow() {
  platform::ConsoleWindow(1, 1, platform::kConsoleColumns, platform::kConsoleRows);
}

// Does not return, so RunSetupFor can read the chosen value right after its check. The text cursor
// is shown again here because the chooser hid it.
[[noreturn]] void CancelSetup() {
  WholeScreenWindow();
  platform::ConsoleTextAttribute(kNormal);
  platform::ConsoleClear();
  platform::ConsoleWriteLine("A TAVIRON SETUP megszak\xA1tva...");
  platform::SetTextCursor(true, 6, 7);
  platform::ExitProgram(0);
}

void TakeSoundConfiguration(const SoundConfiguration& chosen) {
  Settings& settings = WritableSettings();
  settings.Sound_Device_Number = chosen.device;
  settings.activeSoundDevice = chosen.device;
  settings.Sound_Device_Port = chosen.port;
  settings.Sound_Device_Irq = static_cast<uint8_t>(chosen.irq);
  settings.Sound_Device_Dma = static_cast<uint8_t>(chosen.dma);
  settings.Sound_Device_Mixing_Rate = chosen.mixingRate;
  // Must be set before the next call, which derives the stereo and 16-bit switches from it: 10
  // turns both on, 5 turns both off.
  settings.outputMode = chosen.outputMode;
  SetSoundSwitchesFromOutputMode();
}

void FillScreen(uint8_t character, uint8_t attribute) {
  for (int row = 1; row <= platform::kConsoleRows; ++row)
    for (int column = 1; column <= platform::kConsoleColumns; ++column)
      platform::ConsolePutCell(column, row, platform::Cell{character, attribute});
}

void ClearColumn(int column) {
  for (int row = 1; row <= platform::kConsoleRows; ++row)
    platform::ConsolePutCell(column, row, platform::Cell{' ', kNormal});
}

void ClearRow(int row) {
  for (int column = 1; column <= platform::kConsoleColumns; ++column)
    platform::ConsolePutCell(column, row, platform::Cell{' ', kNormal});
}

// Four passes of cleared columns and rows that leave the screen blank.
void WipeScreen() {
  for (int k = 1; k <= 40; ++k) {
    ClearColumn(2 * k);
    platform::Delay(10);
  }
  for (int k = 1; k <= 12; ++k) {
    ClearRow(2 * k);
    platform::Delay(20);
  }
  for (int k = 1; k <= 40; ++k) {
    // The first 20 steps clear columns 3, 7 ... 79; step 21 would ask for column 83. The delay
    // still runs 40 times.
    if (k <= 20) ClearColumn(4 * k - 1);
    platform::Delay(10);
  }
  for (int k = 1; k <= 13; ++k) {
    ClearRow(2 * k - 1);
    platform::Delay(20);
  }
}

}  // namespace

void RunSetup() { RunSetupFor(platform::IssueFilePath()); }

void RunSetupFor(const std::string& issueFilePath) {
  BuildCaseTables();
  RunFlags& flags = WritableRunFlags();
  flags.setupRanThisStart = false;
  // The settings file is looked for under this directory, so it must be set before LoadSettings.
  SetProgramDirectory(ProgramDirectoryOf(issueFilePath));
  if (LoadSettings()) return;
  flags.setupRanThisStart = true;

  std::optional<SoundConfiguration> chosen = RunSoundConfigScreen();
  if (!chosen) CancelSetup();
  TakeSoundConfiguration(*chosen);

  FillScreen(0xB1, kNormal);
  DrawTextWindow(3, 2, 77, 4);
  platform::ConsoleWrite(" TAVIRON lemez\xA3js\xA0g SETUP v1.0");
  DrawTextWindow(25, 13, 55, 15);
  platform::ConsoleWrite(" A be\xA0ll\xA1t\xA0sok ment\x82se...");
  WholeScreenWindow();
  SaveSettings();

  WipeScreen();
  platform::SetTextCursor(true, 6, 7);
  platform::ConsoleTextAttribute(kNormal);
}
