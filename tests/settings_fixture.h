// What the settings tests share: a temporary program directory, a valid
// settings file to vary, and the text screen read back as bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/options.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/test_platform.h"

namespace settings_testing {

// One line per key, in the file's order, each with a valid value.
inline std::vector<std::string> ValidLines() {
  return {"Sound_Device_Number=0",
          "Sound_Device_Port=544",
          "Sound_Device_Irq=7",
          "Sound_Device_Dma=1",
          "Sound_Device_Mixing_Rate=44100",
          "Default_Music=1",
          "Sound_Device_Stereo_Mode=On",
          "Sound_Device_16_Bit_Mode=On",
          "Main_Font=1",
          "Music_Volume=32",
          "Mouse_Sensivity=5",
          "Description_Save=On",
          "Auto_Refresh=On",
          "Picture_Save=Off",
          "Turn_Over_Pages=On",
          "Background_Light_Intensity=5",
          "Boss_Key_Dir=C:\\WINDOWS",
          "Article_Save_Format=1",
          "Background_Change=On",
          "Turn_The_Page=On",
          "CD-ROM_AutoPlay=On",
          "Wraping_Mode=1",
          "Secret_Column=Off"};
}

// The lines with the one that begins with key replaced by line.
inline std::vector<std::string> With(std::vector<std::string> lines, const std::string& key,
                                     const std::string& line) {
  for (std::string& l : lines)
    if (l.rfind(key, 0) == 0) l = line;
  return lines;
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A row of the text screen as code-page bytes, trailing blanks cut.
inline std::string RowBytes(int row) {
  std::string bytes;
  for (int column = 1; column <= platform::kConsoleColumns; ++column)
    bytes += static_cast<char>(platform::ConsoleGetCell(column, row).character);
  size_t last = bytes.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : bytes.substr(0, last + 1);
}

inline uint8_t AttributeAt(int column, int row) {
  return platform::ConsoleGetCell(column, row).attribute;
}

// Fills the text screen with something a clear must remove.
inline void ScribbleScreen() {
  for (int row = 1; row <= platform::kConsoleRows; ++row)
    for (int column = 1; column <= platform::kConsoleColumns; ++column)
      platform::ConsolePutCell(column, row, platform::Cell{'#', 0x4E});
}

// A fresh program directory with no settings file, the default record and
// the program started without arguments.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    savedArguments = platform::ProgramArguments();
    platform::SetProgramArguments({"taviron4"});
    dir = testing_support::MakeTempDir();
    SetProgramDirectory(dir);
    WritableSettings() = Settings{};
  }
  void TearDown() override { platform::SetProgramArguments(savedArguments); }

  std::string FilePath() const { return dir + "taviron4.ini"; }
  void WriteSettings(const std::string& bytes) const {
    testing_support::WriteFile(FilePath(), bytes);
  }
  void WriteSettings(const std::vector<std::string>& lines) const {
    WriteSettings(JoinCrLf(lines));
  }

  std::string dir;
  std::vector<std::string> savedArguments;
};

}  // namespace settings_testing
