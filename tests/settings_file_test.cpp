// The settings file: reading every key, the faulty-file messages and the
// file SaveSettings writes.
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "settings/settings_state_writers.h"
#include "tests/settings_fixture.h"
#include "tests/test_platform.h"

namespace {

using namespace settings_testing;
using testing_support::ReadFile;
using testing_support::RunUntilExit;

// The literal is split after \xA0 because a hex escape takes in all the hex digits that follow it,
// and the next letters, "bb", are hex digits.
const std::string kFaulty =
    "A TAVIRON4.INI file-ban hib\xA0s az al\xA0"
    "bbi be\xA0ll\xA1t\xA0s:";

// Adds the checks for a load that ends the program: ExpectStop compares the whole console row by
// row, and ExpectKeyMessage builds those rows for a message about one key and then checks their
// colours.
class SettingsFileTest : public SettingsTest {
 protected:
  // Loads the file, expecting the program to end on a cleared screen.
  void ExpectStop(const std::vector<std::string>& screenRows) {
    // The screen is filled beforehand, so that the rows expected to be empty below prove that the
    // stop cleared it.
    ScribbleScreen();
    std::optional<int> exit = RunUntilExit([] { LoadSettings(); });
    // RunUntilExit gives nullopt when the function returns normally, so a load that merely returns
    // false fails here too. The assertion leaves this helper only; a caller still goes on to its
    // own checks.
    ASSERT_EQ(exit, 0);
    for (int row = 1; row <= platform::kConsoleRows; ++row) {
      // Rows past the given ones must be empty: with two rows given, row 3 and those below it are
      // compared with "".
      std::string expected = row <= static_cast<int>(screenRows.size()) ? screenRows[row - 1] : "";
      EXPECT_EQ(RowBytes(row), expected) << "row " << row;
    }
  }
  // A failure about one key: a light grey line, the key line in white.
  void ExpectKeyMessage(const std::string& first, const std::string& keyLine,
                        const std::string& bounds = "") {
    // Without bounds the screen must hold two rows exactly, so a bounds line printed for the wrong
    // kind of fault is caught by ExpectStop.
    std::vector<std::string> rows = {first, keyLine};
    if (!bounds.empty()) rows.push_back(bounds);
    ExpectStop(rows);
    EXPECT_EQ(AttributeAt(1, 1), 0x07);
    // The column comes first, so (1, 2) is the first cell of the key line.
    EXPECT_EQ(AttributeAt(1, 2), 0x0F);
    if (!bounds.empty()) {
      EXPECT_EQ(AttributeAt(1, 3), 0x07);
    }
  }
};

TEST_F(SettingsFileTest, ReadsEveryKeyAndTheRunTimeFields) {
  WriteSettings(std::vector<std::string>{"Sound_Device_Number=3",
                                         "Sound_Device_Port=640",
                                         "Sound_Device_Irq=5",
                                         "Sound_Device_Dma=3",
                                         "Sound_Device_Mixing_Rate=22050",
                                         "Default_Music=2",
                                         "Sound_Device_Stereo_Mode=On",
                                         "Sound_Device_16_Bit_Mode=Off",
                                         "Main_Font=2",
                                         "Music_Volume=20",
                                         "Mouse_Sensivity=9",
                                         "Description_Save=Off",
                                         "Auto_Refresh=Off",
                                         "Picture_Save=On",
                                         "Turn_Over_Pages=Off",
                                         "Background_Light_Intensity=1",
                                         "Boss_Key_Dir=d:\\work",
                                         "Article_Save_Format=2",
                                         "Background_Change=Off",
                                         "Turn_The_Page=Off",
                                         "CD-ROM_AutoPlay=Off",
                                         "Wraping_Mode=2",
                                         "Secret_Column=On"});
  ASSERT_TRUE(LoadSettings());
  const Settings& s = CurrentSettings();
  EXPECT_EQ(s.Sound_Device_Number, 3);
  EXPECT_EQ(s.Sound_Device_Port, 640);
  EXPECT_EQ(s.Sound_Device_Irq, 5);
  EXPECT_EQ(s.Sound_Device_Dma, 3);
  EXPECT_EQ(s.Sound_Device_Mixing_Rate, 22050);
  EXPECT_EQ(s.Default_Music, 2);
  EXPECT_TRUE(s.Sound_Device_Stereo_Mode);
  EXPECT_FALSE(s.Sound_Device_16_Bit_Mode);
  EXPECT_EQ(s.Main_Font, 2);
  EXPECT_EQ(s.Music_Volume, 20);
  EXPECT_EQ(s.Mouse_Sensivity, 9);
  EXPECT_FALSE(s.Description_Save);
  EXPECT_FALSE(s.Auto_Refresh);
  EXPECT_TRUE(s.Picture_Save);
  EXPECT_FALSE(s.Turn_Over_Pages);
  EXPECT_EQ(s.Background_Light_Intensity, 1);
  EXPECT_EQ(s.Boss_Key_Dir, "D:\\WORK");
  EXPECT_EQ(s.Article_Save_Format, 2);
  EXPECT_FALSE(s.Background_Change);
  // This switch is kept as a number, where Off reads as 0; a later test turns it on with
  // SetTurnThePage(1).
  EXPECT_EQ(s.Turn_The_Page, 0);
  EXPECT_FALSE(s.CD_ROM_AutoPlay);
  EXPECT_EQ(s.Wraping_Mode, 2);
  EXPECT_TRUE(s.Secret_Column);
  // These last four fields have no line in the file above. Stereo on and 16 bit off give
  // outputMode 4 + 2 = 6, and activeSoundDevice takes the value of Sound_Device_Number.
  EXPECT_EQ(s.outputMode, 6);
  EXPECT_EQ(s.activeSoundDevice, 3);
  EXPECT_EQ(s.hiddenSections, 0);
  EXPECT_EQ(s.colourScheme, 1);
}

TEST_F(SettingsFileTest, NoFileOrASetupArgumentMeansTheSetupRunsFromTheDefaults) {
  EXPECT_FALSE(LoadSettings()) << "no file";
  WriteSettings(With(ValidLines(), "Music_Volume=", "Music_Volume=20"));
  for (const char* argument : {"/setup", "/S", "/Setup"}) {
    platform::SetProgramArguments({"taviron4", argument});
    // The file says 20 and the field now holds 7, so the 32 expected below can come from neither:
    // a setup argument must bring back the defaults and leave the file's values out.
    WritableSettings().Music_Volume = 7;
    EXPECT_FALSE(LoadSettings()) << argument;
    EXPECT_EQ(CurrentSettings().Music_Volume, 32) << argument;
  }
  // An argument that merely begins with /setup does not count, so the file is read and gives 20.
  platform::SetProgramArguments({"taviron4", "/SETUPX"});
  EXPECT_TRUE(LoadSettings());
  EXPECT_EQ(CurrentSettings().Music_Volume, 20);
}

TEST_F(SettingsFileTest, KeysAreFoundAnywhereInAnyCaseAndTheFirstCounts) {
  std::vector<std::string> lines = ValidLines();
  // Both inserts go to the front, ahead of the valid lines for the same keys, and another
  // Music_Volume goes to the end. The 12 and the 3 must win although text stands before the key,
  // its letters are in another case, and a ';' or a tab ends the value.
  lines.insert(lines.begin(), "  remark music_volume=12;twelve");
  lines.insert(lines.begin(), "[x] mOUSE_sENSIVITY=3\tthree");
  lines.push_back("Music_Volume=30");
  WriteSettings(lines);
  ASSERT_TRUE(LoadSettings());
  EXPECT_EQ(CurrentSettings().Music_Volume, 12);
  EXPECT_EQ(CurrentSettings().Mouse_Sensivity, 3);
}

TEST_F(SettingsFileTest, NumbersTakeASignOrHexAndKeepTheLowBitsOfTheirField) {
  // A number wider than its field is cut, not refused: 70000 - 65536 = 4464 and -1 gives 65535 in
  // the 16-bit port, while $1FF keeps its low byte, 255, in the 8-bit irq. The field a case does
  // not touch keeps its value from ValidLines, port 544 or irq 7.
  struct Case {
    std::string line;
    uint16_t port;
    uint8_t irq;
  } cases[] = {
      {"Sound_Device_Port=$220", 544, 7},       {"Sound_Device_Port=$ff", 255, 7},
      {"Sound_Device_Port=+544", 544, 7},       {"Sound_Device_Port=-1", 65535, 7},
      {"Sound_Device_Port=70000", 4464, 7},     {"Sound_Device_Irq=$1FF", 544, 255},
      {"Sound_Device_Irq=-2147483648", 544, 0},
  };
  for (const Case& c : cases) {
    // The text up to and including '=' tells With which of the valid lines to replace.
    std::string key = c.line.substr(0, c.line.find('=') + 1);
    WriteSettings(With(ValidLines(), key, c.line));
    ASSERT_TRUE(LoadSettings()) << c.line;
    EXPECT_EQ(CurrentSettings().Sound_Device_Port, c.port) << c.line;
    EXPECT_EQ(CurrentSettings().Sound_Device_Irq, c.irq) << c.line;
  }
}

TEST_F(SettingsFileTest, SwitchesAreOnOnlyForOn) {
  // A value other than On reads as off and still loads, unlike a faulty number: YES, an empty
  // value and a blank ahead of On are all accepted. ONE shows that the word has to end after On,
  // here at a ';' or a blank.
  struct Case {
    std::string line;
    bool on;
  } cases[] = {
      {"Auto_Refresh=on;and more", true}, {"Auto_Refresh=ON  ; comment", true},
      {"Auto_Refresh=YES", false},        {"Auto_Refresh=ONE", false},
      {"Auto_Refresh= On", false},        {"Auto_Refresh=", false},
  };
  for (const Case& c : cases) {
    WriteSettings(With(ValidLines(), "Auto_Refresh=", c.line));
    ASSERT_TRUE(LoadSettings()) << c.line;
    EXPECT_EQ(CurrentSettings().Auto_Refresh, c.on) << c.line;
  }
}

// A run that keeps the page-turn effect off (external mode, a small video
// card) does not save that as the reader's choice; switching it on does.
TEST_F(SettingsFileTest, APageTurnForcedOffForTheRunIsNotSavedAsTheReadersChoice) {
  struct Case {
    const char* inFile;
    bool switchedOn;
    const char* saved;
  } cases[] = {
      {"Turn_The_Page=On", false, "Turn_The_Page=On "},
      {"Turn_The_Page=Off", false, "Turn_The_Page=Off"},
      {"Turn_The_Page=Off", true, "Turn_The_Page=On "},
  };
  for (const Case& c : cases) {
    WriteSettings(With(ValidLines(), "Turn_The_Page=", c.inFile));
    ASSERT_TRUE(LoadSettings());
    // Puts the field to 0 for this run, yet SaveSettings must still write what the file said.
    ForceTurnThePageOff();
    EXPECT_EQ(CurrentSettings().Turn_The_Page, 0) << c.inFile;
    // A switch made through this call is the reader's own choice, so it replaces the Off read from
    // the file.
    if (c.switchedOn) SetTurnThePage(1);
    ASSERT_TRUE(SaveSettings());
    // The leading line end ties the key to the start of a line, and the blank after "On" is part
    // of the padding, which shows that the word ends there.
    EXPECT_NE(ReadFile(FilePath()).find(std::string("\r\n") + c.saved), std::string::npos)
        << c.inFile << (c.switchedOn ? ", switched on" : "");
  }
}

TEST_F(SettingsFileTest, TheBossKeyDirectoryIsStoredInUpperCaseAndCutTo80) {
  // The ';' ends the value, and letters beyond ASCII are raised as well: \xA0 becomes \x8F and
  // \x82 becomes \x90.
  WriteSettings(With(ValidLines(), "Boss_Key_Dir=", "Boss_Key_Dir=c:\\j\xA0t\x82k;games"));
  ASSERT_TRUE(LoadSettings());
  EXPECT_EQ(CurrentSettings().Boss_Key_Dir, "C:\\J\x8FT\x90K");
  SaveSettings();
  EXPECT_NE(ReadFile(FilePath()).find("\r\nBoss_Key_Dir=C:\\J\x8FT\x90K  "), std::string::npos);

  // 3 + 85 = 88 characters stay below the 90-character value limit, so the cut to 80 tested here
  // belongs to this field and not to the reading of values.
  std::string longDir = "C:\\" + std::string(85, 'D');
  WriteSettings(With(ValidLines(), "Boss_Key_Dir=", "Boss_Key_Dir=" + longDir));
  ASSERT_TRUE(LoadSettings());
  EXPECT_EQ(CurrentSettings().Boss_Key_Dir, longDir.substr(0, 80));
}

TEST_F(SettingsFileTest, FiftyLinesLoadAndAnythingAfterTheFiftiethIsTooBig) {
  std::vector<std::string> fifty = ValidLines();
  // The padding lines hold no key; they bring the file to exactly the 50 lines that still load.
  fifty.resize(50, "; padding");
  // JoinCrLf ends the last line too, so dropping two characters leaves the 50th line open, which
  // is fine, while one more "x" or a bare line end makes a 51st. A lone end-of-file mark is not
  // counted as a line.
  struct Case {
    std::string text;
    bool tooBig;
  } cases[] = {
      {JoinCrLf(fifty), false},
      {JoinCrLf(fifty).substr(0, JoinCrLf(fifty).size() - 2), false},  // no final line end
      {JoinCrLf(fifty) + "\x1A", false},                               // DOS end-of-file mark
      {JoinCrLf(fifty) + "x", true},
      {JoinCrLf(fifty) + "\r\n", true},  // an empty 51st line
  };
  for (const Case& c : cases) {
    WriteSettings(c.text);
    if (!c.tooBig) {
      EXPECT_TRUE(LoadSettings());
      continue;
    }
    ExpectStop({"T\xA3l nagy a TAVIRON4.INI file!"});
    EXPECT_EQ(AttributeAt(1, 1), 0x0C);
    // ExpectStop cannot tell a printed empty line from an untouched row; the cursor can. The
    // message is on row 1 and the empty line on row 2, which leaves the cursor on row 3.
    EXPECT_EQ(platform::ConsoleCursorRow(), 3) << "an empty line follows";
  }
}

TEST_F(SettingsFileTest, AMissingKeyIsNamedWithAnX) {
  const std::string missing =
      "A TAVIRON4.INI file-b\xA2l hi\xA0nyzik az al\xA0"
      "bbi be\xA0ll\xA1t\xA0s:";
  // The key is spelled with one p in Wraping, so the line with two does not stand in for it.
  WriteSettings(With(ValidLines(), "Wraping_Mode=", "Wrapping_Mode=1"));
  ExpectKeyMessage(missing, "Wraping_Mode=x");
  // With no key present the load stops at Sound_Device_Number. That is the order of the reader,
  // not of the saved file, where Background_Light_Intensity comes earlier.
  WriteSettings(std::string());
  ExpectKeyMessage(missing, "Sound_Device_Number=x");
}

TEST_F(SettingsFileTest, AValueThatIsNoNumberShowsTheTextAsRead) {
  // The value is shown after being turned to upper case, so 2o appears as 2O, and a blank right
  // after '=' leaves it empty. 2147483648 is 2^31, one more than a signed 32-bit number holds, and
  // $100000000 is 2^32; both are refused here, whereas smaller numbers too wide for their field
  // are cut to fit.
  struct Case {
    std::string line, shown;
  } cases[] = {
      {"Music_Volume= 20", "Music_Volume="},
      {"Music_Volume=2o", "Music_Volume=2O"},
      {"Music_Volume=$", "Music_Volume=$"},
      {"Music_Volume=-", "Music_Volume=-"},
      {"Music_Volume=2147483648", "Music_Volume=2147483648"},  // beyond 32 bits
      {"Sound_Device_Port=$100000000", "Sound_Device_Port=$100000000"},
  };
  for (const Case& c : cases) {
    std::string key = c.line.substr(0, c.line.find('=') + 1);
    WriteSettings(With(ValidLines(), key, c.line));
    // No bounds are passed: text that is no number must not bring up the line with the permitted
    // range.
    ExpectKeyMessage(kFaulty, c.shown);
  }
}

// Digits lost to the 90-character value limit or to the end of a line cut
// at 120 characters would give another number, so such a value is refused.
TEST_F(SettingsFileTest, ANumberCutShortIsABadValue) {
  // 88 zeros and "32" make 90 characters, the longest value that is kept whole, so the volume is
  // 32.
  std::string ninety = std::string(88, '0') + "32";
  WriteSettings(With(ValidLines(), "Music_Volume=", "Music_Volume=" + ninety));
  ASSERT_TRUE(LoadSettings());
  EXPECT_EQ(CurrentSettings().Music_Volume, 32);

  // One more zero makes 91 characters and the final 2 is lost. What remains would read as 3, a
  // valid volume, which is why the load has to refuse the value and not trust its range check.
  WriteSettings(With(ValidLines(), "Music_Volume=", "Music_Volume=0" + ninety));
  std::string shown = "Music_Volume=0" + ninety.substr(0, 89);  // wraps at column 80
  // The key line is 13 + 90 = 103 characters long, so it fills row 2 with 80 and leaves 23 on row
  // 3. ExpectKeyMessage assumes a key line of one row, hence the direct call.
  ExpectStop({kFaulty, shown.substr(0, 80), shown.substr(80)});

  // 105 blanks and the 15 characters of the setting end exactly at the limit, so nothing is lost
  // and the line loads.
  std::string cutLine = std::string(105, ' ') + "Music_Volume=32";  // 120 characters
  WriteSettings(With(ValidLines(), "Music_Volume=", cutLine));
  ASSERT_TRUE(LoadSettings());
  EXPECT_EQ(CurrentSettings().Music_Volume, 32);
  // The 5 is character 121 and is cut off. The file says 325 but the rest reads 32, which is in
  // range, so accepting it would silently set another volume.
  WriteSettings(With(ValidLines(), "Music_Volume=", cutLine + "5"));
  ExpectKeyMessage(kFaulty, "Music_Volume=32");
}

TEST_F(SettingsFileTest, ANumberOutOfRangeShowsItsBounds) {
  // Here the number itself is shown and not the text as read: $B appears as 11. The range is
  // checked on the whole signed number, so -1 is reported as -1. Most cases lie just outside a
  // bound, such as 48001 against 48000.
  struct Case {
    std::string line, shown, bounds;
  } cases[] = {
      {"Music_Volume=40", "Music_Volume=40", "1-32"},
      {"Main_Font=-1", "Main_Font=-1", "1-2"},
      {"Sound_Device_Mixing_Rate=48001", "Sound_Device_Mixing_Rate=48001", "0-48000"},
      {"Sound_Device_Number=$B", "Sound_Device_Number=11", "0-10"},
      {"Default_Music=4", "Default_Music=4", "0-3"},
  };
  for (const Case& c : cases) {
    std::string key = c.line.substr(0, c.line.find('=') + 1);
    WriteSettings(With(ValidLines(), key, c.line));
    ExpectKeyMessage(kFaulty, c.shown,
                     "A be\xA0ll\xA1t\xA0s \x82rt\x82ke csak " + c.bounds + " lehet.");
  }
}

TEST_F(SettingsFileTest, ASavedFileReadsBackTheSameWithSwitchesFromTheOutputMode) {
  // outputMode is 4 for 8 bit or 8 for 16 bit, plus 1 for mono or 2 for stereo, so 5 = 4 + 1 and
  // 10 = 8 + 2. Saving derives both switches from it; 7 is none of the four sums.
  struct Case {
    uint16_t outputMode;
    bool stereo, sixteenBit;
  } cases[] = {{5, false, false},
               {6, true, false},
               {9, false, true},
               {10, true, true},
               {7, true, false}};  // not a mode: the switches stay
  for (const Case& c : cases) {
    Settings chosen;
    chosen.Sound_Device_Number = 4;
    chosen.Sound_Device_Port = 65535;
    chosen.Sound_Device_Irq = 11;
    chosen.Sound_Device_Dma = 5;
    chosen.Sound_Device_Mixing_Rate = 8000;
    chosen.Default_Music = 0;
    // Holds through the save in the case of mode 7 alone; modes 5 and 9 must write stereo as off
    // in spite of it.
    chosen.Sound_Device_Stereo_Mode = true;
    chosen.Main_Font = 2;
    chosen.Music_Volume = 1;
    chosen.Mouse_Sensivity = 1;
    chosen.Description_Save = false;
    chosen.Picture_Save = true;
    chosen.Background_Light_Intensity = 9;
    // At 24 characters the path is wider than the 18 columns between its key and the usual place
    // of the comment, and it must come back without the blanks written behind it.
    chosen.Boss_Key_Dir = "E:\\A\\VERY\\LONG\\DIRECTORY";
    chosen.Article_Save_Format = 2;
    chosen.Turn_The_Page = 0;
    chosen.Wraping_Mode = 2;
    chosen.Secret_Column = true;
    chosen.outputMode = c.outputMode;
    WritableSettings() = chosen;
    SaveSettings();
    // Wipes the fields, so that the values checked below can only come from the file.
    WritableSettings() = Settings{};
    ASSERT_TRUE(LoadSettings()) << c.outputMode;
    const Settings& s = CurrentSettings();
    EXPECT_EQ(s.Sound_Device_Stereo_Mode, c.stereo) << c.outputMode;
    EXPECT_EQ(s.Sound_Device_16_Bit_Mode, c.sixteenBit) << c.outputMode;
    // The mode is worked out again from the switches read, so the 7 of the last case comes back as
    // 4 + 2 = 6.
    EXPECT_EQ(s.outputMode, (c.sixteenBit ? 8 : 4) + (c.stereo ? 2 : 1));
    EXPECT_EQ(s.activeSoundDevice, 4);
    EXPECT_EQ(s.hiddenSections, 0);
    // From here the fields are compared with what was chosen; those not set above, such as
    // Auto_Refresh and Background_Change, must come back with their defaults.
    EXPECT_EQ(s.Sound_Device_Number, chosen.Sound_Device_Number);
    EXPECT_EQ(s.Sound_Device_Port, chosen.Sound_Device_Port);
    EXPECT_EQ(s.Sound_Device_Irq, chosen.Sound_Device_Irq);
    EXPECT_EQ(s.Sound_Device_Dma, chosen.Sound_Device_Dma);
    EXPECT_EQ(s.Sound_Device_Mixing_Rate, chosen.Sound_Device_Mixing_Rate);
    EXPECT_EQ(s.Default_Music, chosen.Default_Music);
    EXPECT_EQ(s.Main_Font, chosen.Main_Font);
    EXPECT_EQ(s.Music_Volume, chosen.Music_Volume);
    EXPECT_EQ(s.Mouse_Sensivity, chosen.Mouse_Sensivity);
    EXPECT_EQ(s.Description_Save, chosen.Description_Save);
    EXPECT_EQ(s.Auto_Refresh, chosen.Auto_Refresh);
    EXPECT_EQ(s.Picture_Save, chosen.Picture_Save);
    EXPECT_EQ(s.Turn_Over_Pages, chosen.Turn_Over_Pages);
    EXPECT_EQ(s.Background_Light_Intensity, chosen.Background_Light_Intensity);
    EXPECT_EQ(s.Boss_Key_Dir, chosen.Boss_Key_Dir);
    EXPECT_EQ(s.Article_Save_Format, chosen.Article_Save_Format);
    EXPECT_EQ(s.Background_Change, chosen.Background_Change);
    EXPECT_EQ(s.Turn_The_Page, chosen.Turn_The_Page);
    EXPECT_EQ(s.CD_ROM_AutoPlay, chosen.CD_ROM_AutoPlay);
    EXPECT_EQ(s.Wraping_Mode, chosen.Wraping_Mode);
    EXPECT_EQ(s.Secret_Column, chosen.Secret_Column);
  }
}

TEST_F(SettingsFileTest, TheSavedFileHasItsFieldWidthsAndComments) {
  WritableSettings().Sound_Device_Port = 544;
  WritableSettings().Sound_Device_Irq = 7;
  WritableSettings().Sound_Device_Mixing_Rate = 8000;
  WritableSettings().Music_Volume = 20;
  WritableSettings().outputMode = 9;
  WritableSettings().Boss_Key_Dir = "C:\\WINDOWS";
  SaveSettings();
  std::string text = ReadFile(FilePath());
  std::vector<std::string> lines;
  // Text behind the last line end would not be collected here, so the check further down that the
  // file ends with CR LF is what rules out such a rest.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  ASSERT_EQ(lines.size(), 37u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // Comments start in column 32, so a comment carried on to a second line has 31 blanks before its
  // ';'.
  const std::string margin(31, ' ');
  struct Case {
    size_t line;
    std::string text;
  } cases[] = {
      {1, "      \xDA" + std::string(64, '\xC4') + "\xBF"},
      {2, "      \xB3 Taviron Configuration File v1.3" + std::string(32, ' ') + "\xB3"},
      {3, "      \xC0" + std::string(64, '\xC4') + "\xD9"},
      {4, ""},
      {5, "[Graphic Settings]"},
      {6,
       "Background_Light_Intensity=5   ; H\xA0tt\x82r f\x82nyer\x93ss\x82g (1: minimum, 9: "
       "maximum)"},
      {9, "Turn_The_Page=On               ; A lapoz\xA0s effekt (On: be  Off: ki)"},
      {14, "Sound_Device_Port=544          ; Hangk\xA0rtya Port (decim\xA0lisan (220h=544))"},
      {15, "Sound_Device_Irq=7             ; Hangk\xA0rtya Irq"},
      {17, "Sound_Device_Mixing_Rate=8000  ; A lej\xA0tsz\xA0s min\x93s\x82ge"},
      {18, "Sound_Device_Stereo_Mode=Off   ; Stereo-e a lej\xA0tsz\xA0s  (On:Stereo  Off:Mono)"},
      {19, "Sound_Device_16_Bit_Mode=On    ; 16 bites-e a lej\xA0tsz\xA0s (On:16 Bit  Off:8 Bit)"},
      {20, "Music_Volume=20                ; A zene hangereje (1: Leghalkabb, 32: Leghangosabb)"},
      {24,
       "Auto_Refresh=On                ; A rotavok k\x94z\x94tt \"m\xA0szk\xA0lva\" "
       "automatikusan"},
      {25, margin + "; friss\xA1tse-e a cikkc\xA1meket a m\xA0sik oldalon"},
      {32,
       "Boss_Key_Dir=C:\\WINDOWS        ; F1-el val\xA2 kil\x82p\x82sn\x82l melyik "
       "k\x94nyvt\xA0rba"},
      {35,
       "CD-ROM_AutoPlay=On             ; \x97j audi\xA2 CD berak\xA0s\xA0n\xA0l "
       "elind\xA1tsa-e a lej\xA0tsz\xA0st"},
      {37, "Secret_Column=Off              ; \"Titkos\" rovat Be/Ki (On/Off)"},
  };
  // The case table counts lines from 1, as an editor does, and the vector from 0.
  for (const Case& c : cases) EXPECT_EQ(lines[c.line - 1], c.text) << "line " << c.line;

  // A value wider than its field is written whole.
  WritableSettings().Boss_Key_Dir = "C:\\PROGRAMS\\WINDOWS";
  // 65535 has two digits more than 544 but keeps the same blanks behind it, so its comment moves
  // two columns to the right and no digit is dropped.
  WritableSettings().Sound_Device_Port = 65535;
  SaveSettings();
  text = ReadFile(FilePath());
  EXPECT_NE(text.find("\r\nBoss_Key_Dir=C:\\PROGRAMS\\WINDOWS  ; F1-el"), std::string::npos);
  EXPECT_NE(text.find("\r\nSound_Device_Port=65535          ; Hangk"), std::string::npos);
}

TEST_F(SettingsFileTest, AFileThatCannotBeCreatedIsNotWrittenAndSaysSo) {
  // The directory does not exist, so creating the file fails. SaveSettings must not make the
  // directory, and it reports the failure by its return value instead of ending the program.
  SetProgramDirectory(dir + "missing/");
  ScribbleScreen();
  // Starts as true, so that the false expected below has to come from SaveSettings.
  bool saved = true;
  EXPECT_EQ(RunUntilExit([&saved] { saved = SaveSettings(); }), std::nullopt);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(std::filesystem::exists(dir + "missing"));
  // Row 1 still holds the fill from ScribbleScreen, so the failure did not clear the screen or
  // print there.
  EXPECT_EQ(RowBytes(1), std::string(80, '#'));
}

// A full disk stops the run and keeps the settings the file held.
TEST_F(SettingsFileTest, ReadAndWriteErrorsEndThroughTheIoErrorStop) {
  WriteSettings(ValidLines());
  const std::string before = ReadFile(FilePath());
  // The file needs more than 100 bytes, so it can be created but not completed. Unlike a failed
  // creation, this ends the program, with 160 in the message; a failed read gives 100.
  platform::LimitDiskSpace(100);
  EXPECT_EQ(RunUntilExit([] { SaveSettings(); }), 0);
  // Lifts the limit at once, before other writes can run into it.
  platform::LimitDiskSpace(-1);
  EXPECT_NE(platform::ConsoleText().find("160"), std::string::npos);
  // The old file must survive byte for byte, so a save that fails midway may not have touched it.
  EXPECT_EQ(ReadFile(FilePath()), before);

  std::filesystem::remove(FilePath());
  // The link opens, but reading address 0 of the process fails. That sets a read error apart from
  // a missing file, for which LoadSettings returns false.
  std::filesystem::create_symlink("/proc/self/mem", FilePath());  // unreadable at offset 0
  EXPECT_EQ(RunUntilExit([] { LoadSettings(); }), 0);
  EXPECT_NE(platform::ConsoleText().find("100"), std::string::npos);
}

// The slash is kept, so a file name can be appended directly. A path without one gives "", which
// makes such a name relative to the current directory.
TEST(ProgramDirectoryTest, IsThePathUpToItsLastSlash) {
  EXPECT_EQ(ProgramDirectoryOf("/home/reader/mag/taviron4"), "/home/reader/mag/");
  EXPECT_EQ(ProgramDirectoryOf("/taviron4"), "/");
  EXPECT_EQ(ProgramDirectoryOf("taviron4"), "");
}

}  // namespace
