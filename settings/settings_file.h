// The Settings record and the settings file "taviron4.ini" beside the
// program: read once at start-up, written by the setup program and the
// options screen.
#pragma once

#include <cstdint>
#include <string>

// One field per key of the file, named as the key without its "=", holding
// the key's default; then the run-time fields. The six sound values have no
// default of their own: the file or the setup program supplies them.
// The Sound_Device_Number that means no sound card.
constexpr int16_t kNoSoundDevice = 4;

struct Settings {
  int16_t Sound_Device_Number = 0;  // 4: no sound card
  uint16_t Sound_Device_Port = 0;
  uint8_t Sound_Device_Irq = 0;
  uint8_t Sound_Device_Dma = 0;
  uint16_t Sound_Device_Mixing_Rate = 0;
  uint8_t Default_Music = 1;  // 0: none
  bool Sound_Device_Stereo_Mode = false;
  bool Sound_Device_16_Bit_Mode = false;
  uint8_t Main_Font = 1;
  uint8_t Music_Volume = 32;
  int16_t Mouse_Sensivity = 5;
  bool Description_Save = true;
  bool Auto_Refresh = true;
  bool Picture_Save = false;
  bool Turn_Over_Pages = true;
  int16_t Background_Light_Intensity = 5;
  std::string Boss_Key_Dir = "C:\\WINDOWS";  // at most 80 characters
  uint8_t Article_Save_Format = 1;           // 1 plain text, 2 the magazine's format
  bool Background_Change = true;
  uint16_t Turn_The_Page = 1;   // 0 or 1
  bool CD_ROM_AutoPlay = true;  // the key "CD-ROM_AutoPlay="
  int16_t Wraping_Mode = 1;     // 1 justified, 2 ragged right
  bool Secret_Column = false;

  int16_t activeSoundDevice = 0;  // Sound_Device_Number, or 4 when music is off for the run
  uint16_t outputMode = 5;        // (16-bit ? 8 : 4) + (stereo ? 2 : 1)
  uint16_t hiddenSections = 1;    // 0 when Secret_Column is on
  uint16_t colourScheme = 1;      // always 1
};

// The run's settings. Only settings/ writes them; other folders change them
// through the operations below.
const Settings& CurrentSettings();

// Turn_The_Page: 1 the page-turn effect on, 0 off (for the run, or while a
// screen parks it).
void SetTurnThePage(uint16_t turn);
// The page-turn effect off for the whole run (external mode, a video card
// without the 1 MB mode): a later SaveSettings still writes the file's own
// Turn_The_Page, unless the reader switched the effect on meanwhile.
void ForceTurnThePageOff();
// Music off for the run: activeSoundDevice 4, whatever Sound_Device_Number says.
void SwitchMusicOffForRun();
// Default_Music: the module the music player last chose (0: none), so the
// next SaveSettings records it.
void SetDefaultMusic(uint8_t module);

// programDirectory: the directory of the IssueFile, ending with '/' (empty
// for a bare file name). The settings file and the extracted music modules
// live there. Kept whole: a host path cut to a DOS length would name another
// directory.
const std::string& ProgramDirectory();
void SetProgramDirectory(std::string directory);

// The directory part of a path: everything up to and including its last
// '/', empty when it has none.
std::string ProgramDirectoryOf(const std::string& path);

// The settings file's name under ProgramDirectory().
std::string SettingsFilePath();

// Pre-sets the defaults, then reads every key from the settings file.
// Answers false when the setup program must run: the file cannot be opened,
// or the first argument is "/SETUP" or "/S". A faulty file ends the program
// with its message on the text screen.
bool LoadSettings();

// Sets the stereo and 16-bit switches from outputMode when it is 5, 6, 9
// or 10; other values leave them.
void SetSoundSwitchesFromOutputMode();

// Writes the whole file from settings, the two sound switches taken from
// outputMode first. The new file takes the old one's place only when it is
// complete: a failed write keeps the old file, then the I/O error stop
// follows. False when the file cannot be created (a folder that cannot be
// written): nothing is written, and the caller tells the reader.
bool SaveSettings();
