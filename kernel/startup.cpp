/*
 * Brings the program from the text console to the contents screen, then enters the main loop.
 * StartMagazine runs the steps in a fixed order because later ones depend on earlier ones: the
 * switches decide which tables are reserved and whether logos and lists appear. Its helpers branch
 * on the external and restoring flags. The "/V" label waits in a file-level variable for the main
 * loop, while a saved state travels there as StartMagazine's result.
 */
#include "kernel/startup.h"

#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/issue_file.h"
#include "content/label_table.h"
#include "content/shared_buffers.h"
#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "input/cursor.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/scan_code_table.h"
#include "kernel/command_line.h"
#include "kernel/layer_hooks.h"
#include "kernel/logo.h"
#include "kernel/main_loop.h"
#include "kernel/quit.h"
#include "kernel/reading_state.h"
#include "picture/page_turn.h"
#include "picture/text_animation.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "settings/setup_program.h"
#include "sound/cd_player.h"
#include "sound/music_player.h"
#include "sound/sound_error.h"
#include "ui/background_picture.h"
#include "ui/contents_screen.h"
#include "ui/list_selector.h"
#include "ui/ui_state.h"

namespace {

// The label of "/V", kept for the main loop that opens the file.
std::string externalStartLabel;

// The literal is split after \xA2 because b and e are hex digits and would otherwise be read as
// part of the escape.
constexpr const char* kBannerTitle = " TAVIRON #4  okt\xA2" "ber  (kernel v2.11)";
constexpr const char* kPublisherCredit = "Kiadja a Taviron szerkeszt\x93s\x82ge ";

constexpr uint16_t kConsoleFadePasses = 2;
constexpr uint16_t kContentsBackground = 13;
constexpr uint16_t kMusicStartRetraces = 78;
constexpr uint16_t kFadeInPasses = 10;

void WriteHeading() {
  platform::ConsoleTextColour(platform::kWhite);
  platform::ConsoleWriteLine("Starting Taviron...");
  platform::ConsoleWriteLine(std::string(18, '\xC4') + "-");
  platform::ConsoleWriteLine();
  platform::ConsoleTextColour(platform::kLightGreen);
}

[[noreturn]] void StopWithoutFileName() {
  platform::ConsoleTextColour(platform::kLightRed);
  platform::ConsoleWriteLine("A k\x81ls\x93 cikk megtekint\x82s\x82hez file n\x82v is kell!");
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ExitProgram(0);
}

// "/V" and its arguments.
void TakeExternalMode(const Switches& line) {
  SetExternalMode(line.external, line.fileName);
  if (!line.external) return;
  ForceTurnThePageOff();
  externalStartLabel = line.label;
  SwitchMusicOffForRun();
  // Large tables have to be reserved here: StartMagazine reserves the others only while
  // MaxTextLines() is still 0.
  if (line.large) ReserveLineTables(true);
  if (line.fileName.empty()) StopWithoutFileName();
}

// The CD player and its log line.
void StartCDPlayer() {
  if (Flags().externalMode) {
    SkipCD();
  } else {
    platform::ConsoleWrite("Initializing CD Player... ");
    DetectCD();
    InitCD();
    if (CdPlayer().cdDrivePresent) {
      platform::ConsoleWriteLine("OK");
      PollCD();
    } else {
      // A missing drive does not stop the start-up. Only the word itself is red; light green is
      // set again for the log lines that follow.
      platform::ConsoleTextColour(platform::kLightRed);
      platform::ConsoleWrite("Failed");
      platform::ConsoleTextColour(platform::kLightGreen);
      platform::ConsoleWriteLine();
    }
  }
  TakeAutoPlaySetting();
}

// The setup ran, so the reader sees the opening animations.
void PlayOpeningAnimations() {
  FadeOut(kConsoleFadePasses);
  platform::ConsoleClear();
  if (!PlayTextAnimation(kFirstOpeningAnimation)) PlayTextAnimation(kSecondOpeningAnimation);
}

// No 640 x 480 x 256 mode.
[[noreturn]] void StopWithoutGraphics() {
  RestoreTextMode();
  platform::ConsoleWriteLine(
      "Legal\xA0" "bb egy 512 KB-os, VESA kompatibilis vide\xA2k\xA0rtya sz\x81ks\x82ges.");
  platform::ConsoleWriteLine();
  platform::ConsoleWrite("Nyomj le egy billenty\x96t...");
  WaitKeyOrClick();
  QuitMagazine(false);
}

// The contents screen, the music and the fade-in.
void ShowContentsScreen() {
  BuildScreens();
  DrawBackgroundPicture(kContentsBackground, {});
  if (!Flags().externalMode && !Flags().restoringState) {
    DrawSectionList();
    DrawArticleList();
    std::string none;
    ListSelector(SectionListGeometry(), kSectionList, none);
  }
  HideCursor();
  StartMusic();
  // Tested before external mode, so a resumed state decides the ending even if both flags are set.
  // No FadeIn runs here, as the resumed article does it.
  if (Flags().restoringState) {
    ParkPageTurn();
    AwaitFadeIn();
  } else if (Flags().externalMode) {
    ApplyContentsPalette();
  } else {
    // The 78 retraces are spent only when CurrentModule() is above 0; otherwise the fade-in starts
    // at once.
    if (CurrentModule() > 0) WaitRetrace(kMusicStartRetraces);
    FadeIn(kFadeInPasses);
  }
}

}  // namespace

const std::string& ExternalStartLabel() { return externalStartLabel; }

std::string BannerText() {
  std::string line = kBannerTitle;
  std::string credit = kPublisherCredit;
  // The title has 36 characters and the credit 32, so 12 spaces fill the line. Together they must
  // not exceed 80: the subtraction is unsigned and would wrap to a huge count.
  line.append(80 - line.size() - credit.size(), ' ');
  return line + credit;
}

void WriteBanner() {
  platform::ConsoleTextAttribute(0x07);
  platform::ConsoleClear();
  platform::ConsoleTextAttribute(0x20);
  platform::ConsoleWrite(BannerText());
  platform::ConsoleTextAttribute(0x07);
}

std::optional<ReadingState> StartMagazine() {
  InstallLayerHooks();
  BuildScanCodeTable();
  RunSetup();
  ClearSoundError();
  SetBrightness(CurrentSettings().Background_Light_Intensity);
  WriteBanner();
  WriteHeading();
  SetContentOffset();
  ReserveSharedBuffers();
  const Switches line = ReadProgramSwitches();
  TakeExternalMode(line);
  StartCDPlayer();
  if (MaxTextLines() == 0) ReserveLineTables(false);
  SaveConsolePalette();
  StartExtendedStore();
  InitialiseUserInterface();
  LoadContent();
  StartMouse();
  CopyFileCatalogue();
  if (Flags().externalMode)
    ReserveExternalLabelTable();
  else
    LoadLabelTable();
  std::optional<ReadingState> resumed;
  // The saved label is checked against the LabelTable and faults are reported on the console, so
  // this stands after the table is loaded and before the graphics mode is set.
  if (line.load)
    resumed = LoadReadingState();
  else
    EndRestoringState();
  if (!Flags().externalMode && Flags().setupRanThisStart) PlayOpeningAnimations();
  platform::ConsoleTextColour(platform::kLightGreen);
  PrepareMusic();
  // A sound error from PrepareMusic ends the run here, before the keyboard handler and the
  // graphics mode are in place.
  CheckSoundError();
  SetScreenMode(kContentsScreen);
  if (Flags().externalMode)
    BlackPalette();
  else
    FadeOut(kConsoleFadePasses);
  InstallKeyboardHandler();
  // This first call decides whether the graphics mode can be had at all; BigVideoMemory is asked
  // only once it has succeeded.
  if (!InitGraphics(CurrentSettings().Main_Font)) StopWithoutGraphics();
  HideCursor();
  if (!BigVideoMemory()) ForceTurnThePageOff();
  if (!line.noLogo && !Flags().externalMode && !Flags().restoringState)
    ShowLogos();
  else
    BlackPalette();
  // Set up again whether or not the logos ran, then blacked out, so that the contents screen is
  // drawn before its colours come up.
  InitGraphics(CurrentSettings().Main_Font);
  BlackPalette();
  ShowContentsScreen();
  ReleaseCursor();
  ShowCursor();
  return resumed;
}

// The argument is evaluated first, so the whole start-up is finished before the main loop begins.
// An empty optional means there is no article to resume.
void RunProgram() { RunMainLoop(StartMagazine()); }
