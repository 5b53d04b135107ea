/*
 * Loads the settings from a text file of key=value lines and writes them back, holding the
 * settings and the program directory as file-level state. The directory should be set first, as
 * the path is built from it. LoadSettings presets defaults, splits the file into lines,
 * upper-cases them and has each key looked up and converted; a missing key or a bad number ends
 * the program on a failure screen. It then derives the output mode, the active sound device and
 * the hidden sections. SaveSettings goes the other way and rebuilds the whole file from the
 * settings.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "platform/options.h"
#include "settings/case_tables.h"
#include "settings/settings_state_writers.h"

namespace {

Settings settings;
// Turn_The_Page as the file has it, while the run keeps the effect off
// (ForceTurnThePageOff); saving writes it back instead of the run's 0.
std::optional<uint16_t> turnThePageOfFile;
// Put directly in front of the file name, so it must end with the path separator or be empty.
std::string programDirectory;

constexpr char kFileName[] = "taviron4.ini";
// FileLines writes 37 lines, so 13 more fit before a saved file would be refused at the next
// start.
constexpr size_t kMaxLines = 50;
constexpr size_t kLineLength = 120;
constexpr size_t kValueLength = 90;
// Below kValueLength, so this is the limit that decides for the folder.
constexpr size_t kBossKeyDirLength = 80;
constexpr char kEndOfFile = 0x1A;  // DOS editors may end a text file with Ctrl+Z

// A line of the file as kept: its first 120 characters, and whether more
// of it was skipped.
struct FileLine {
  std::string text;
  bool cut = false;
};

// A value as found behind its key: at most its first 90 characters, and
// whether those are the whole value.
struct Value {
  std::string text;
  bool whole = true;
};

// --- Failure screens -------------------------------------------------------

void BeginFailureScreen() {
  platform::ConsoleWindow(1, 1, platform::kConsoleColumns, platform::kConsoleRows);
  platform::ConsoleTextAttribute(platform::kLightGrey);
  platform::ConsoleClear();
}

void WriteLineIn(uint8_t colour, std::string_view text) {
  platform::ConsoleTextColour(colour);
  platform::ConsoleWriteLine(text);
}

// Must not return: FindValue ends in MissingKeyError without a value to give back, and ReadInteger
// would go on with a number that failed its test.
[[noreturn]] void EndFailureScreen() {
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ExitProgram(0);
}

[[noreturn]] void TooBigError() {
  BeginFailureScreen();
  WriteLineIn(platform::kLightRed, "T\xA3l nagy a TAVIRON4.INI file!");
  WriteLineIn(platform::kLightGrey, "");
  EndFailureScreen();
}

[[noreturn]] void MissingKeyError(std::string_view key) {
  BeginFailureScreen();
  WriteLineIn(platform::kLightGrey,
              "A TAVIRON4.INI file-b\xA2l hi\xA0nyzik az al\xA0"
              "bbi be\xA0ll\xA1t\xA0s:");
  // The key brings its own "=", so the screen shows, for example, "Main_Font=x".
  WriteLineIn(platform::kWhite, std::string(key) + "x");
  EndFailureScreen();
}

constexpr char kFaultyKeyText[] =
    "A TAVIRON4.INI file-ban hib\xA0s az al\xA0"
    "bbi be\xA0ll\xA1t\xA0s:";

// The value appears as FindValue gave it: in upper case and at most 90 characters long.
[[noreturn]] void BadValueError(std::string_view key, std::string_view value) {
  BeginFailureScreen();
  WriteLineIn(platform::kLightGrey, kFaultyKeyText);
  WriteLineIn(platform::kWhite, std::string(key) + std::string(value));
  EndFailureScreen();
}

// Main_Font=3 is shown as "Main_Font=3", followed by the allowed range "1-2".
[[noreturn]] void OutOfRangeError(std::string_view key, int32_t number, int32_t low, int32_t high) {
  BeginFailureScreen();
  WriteLineIn(platform::kLightGrey, kFaultyKeyText);
  WriteLineIn(platform::kWhite, std::string(key) + std::to_string(number));
  WriteLineIn(platform::kLightGrey, "A be\xA0ll\xA1t\xA0s \x82rt\x82ke csak " +
                                        std::to_string(low) + "-" + std::to_string(high) +
                                        " lehet.");
  EndFailureScreen();
}

// --- Reading ---------------------------------------------------------------

// Reads the file's lines (CR LF, LF or CR ends one) up to the end of the
// file; ends the program when anything follows the 50th line.
std::vector<FileLine> ReadLines(platform::File& file) {
  std::vector<FileLine> lines;
  FileLine current;
  // Tells an empty line from no line at all: a break right after another break adds an empty line,
  // while the end of the file after a break adds nothing.
  bool lineStarted = false;
  // Kept outside the read loop, because a CR may be the last byte of one buffer and its LF the
  // first of the next; the two still count as one break.
  bool afterCr = false;
  auto startLine = [&] {
    // Tested when a line starts, not when it ends, so 50 lines with a break or Ctrl+Z after the
    // last are accepted.
    if (lines.size() == kMaxLines) TooBigError();
    lineStarted = true;
  };
  char buffer[4096];
  for (;;) {
    uint32_t got = 0;
    if (int error = file.Read(buffer, sizeof buffer, got)) platform::IoErrorStop(error);
    if (got == 0) break;
    for (uint32_t i = 0; i < got; ++i) {
      char c = buffer[i];
      if (afterCr) {
        afterCr = false;
        if (c == '\n') continue;
      }
      if (c == kEndOfFile) {
        // Text in front of the Ctrl+Z still counts as a line; whatever follows it is ignored.
        if (lineStarted) lines.push_back(current);
        return lines;
      }
      if (!lineStarted) startLine();
      if (c == '\r' || c == '\n') {
        lines.push_back(std::move(current));
        // Clears the cut mark as well as the text; otherwise each line after a long one would
        // count as cut too.
        current = FileLine{};
        lineStarted = false;
        afterCr = c == '\r';
      } else if (current.text.size() < kLineLength) {
        current.text.push_back(c);
      } else {
        // The character is dropped but the loss is noted, so that FindValue can tell a value
        // running into the cut from a complete one.
        current.cut = true;
      }
    }
  }
  // The last line needs no line break to count.
  if (lineStarted) lines.push_back(std::move(current));
  return lines;
}

// The value behind the first line that holds the key anywhere; ends the
// program when no line does. The lines are upper case.
Value FindValue(const std::vector<FileLine>& lines, std::string_view key) {
  // LoadSettings has upper-cased the lines, so the key must be in upper case too or it would never
  // match.
  std::string upperKey = UpperCase(std::string(key));
  for (const FileLine& line : lines) {
    // The search knows no comments: a key behind a semicolon is taken as well, and of two lines
    // with the same key the first wins.
    size_t at = line.text.find(upperKey);
    if (at == std::string::npos) continue;
    size_t start = at + upperKey.size();
    // A value stops at the first blank, semicolon or tab, so "MUSIC_VOLUME=20  ; ..." gives "20",
    // and no value can contain a blank.
    size_t end = line.text.find_first_of(" ;\t", start);
    bool toLineEnd = end == std::string::npos;
    if (toLineEnd) end = line.text.size();
    size_t length = end - start;
    // A key at the very end of its line gives an empty value: start then equals the line's length,
    // which substr allows. ReadInteger refuses such a value, ReadSwitch takes it as off.
    return Value{line.text.substr(start, std::min(length, kValueLength)),
                 length <= kValueLength && !(toLineEnd && line.cut)};
  }
  MissingKeyError(key);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// An optional "+" or "-" and decimal digits, or "$" and hexadecimal digits
// (the 32-bit pattern), as a signed 32-bit number. False for anything else,
// a number beyond 32 bits included.
bool ParseNumber(std::string_view text, int32_t& number) {
  if (text.empty()) return false;
  // "$220" gives 544 and "$FFFFFFFF" gives -1. A sign in front of the "$" is not accepted, as the
  // text then takes the decimal path and fails at the "$".
  if (text[0] == '$') {
    if (text.size() == 1) return false;
    uint64_t value = 0;
    for (char c : text.substr(1)) {
      int digit = HexDigit(c);
      if (digit < 0) return false;
      value = value * 16 + static_cast<uint64_t>(digit);
      // Testing after every digit also keeps the 64-bit value from overflowing, however many
      // digits follow.
      if (value > UINT32_MAX) return false;
    }
    number = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
  }
  bool negative = text[0] == '-';
  // Removes one sign only, so "+-5" fails at the digit test and a lone sign at the test for empty
  // text.
  if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // One more than INT32_MAX may pass here, because "-2147483648" is valid; the test after the
    // sign is applied refuses the same digits without the minus.
    if (value > int64_t{INT32_MAX} + 1) return false;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return false;
  number = static_cast<int32_t>(value);
  return true;
}

// An integer key: a number, inside low..high unless both are 0.
int32_t ReadInteger(const std::vector<FileLine>& lines, std::string_view key, int32_t low,
                    int32_t high) {
  Value value = FindValue(lines, key);
  int32_t number = 0;
  // A value cut short (past 90 characters, or by the end of a line that was
  // cut) would read as a different number.
  if (!value.whole || !ParseNumber(value.text, number)) BadValueError(key, value.text);
  bool ranged = low != 0 || high != 0;
  // Both bounds are allowed values. Since 0 and 0 switch the test off, a key cannot be limited to
  // 0 alone through this function.
  if (ranged && (number < low || number > high)) OutOfRangeError(key, number, low, high);
  return number;
}

bool ReadSwitch(const std::vector<FileLine>& lines, std::string_view key) {
  // Anything but "ON" counts as off, without a failure screen; only a missing key ends the
  // program. "On" and "on" work because the lines are in upper case.
  return FindValue(lines, key).text == "ON";
}

bool SetupRequested() {
  // Only the argument at index 1 is looked at, so the switch has no effect in a later place;
  // upper-casing lets "/setup" and "/s" count too.
  const std::vector<std::string>& args = platform::ProgramArguments();
  if (args.size() < 2) return false;
  std::string first = UpperCase(args[1]);
  return first == "/SETUP" || first == "/S";
}

// Resets everything except the sound device's number, port, IRQ, DMA and mixing rate, the active
// device and the output mode. These are copied into the defaults first, since the assignment at
// the end replaces the whole struct. A field added to Settings is reset unless it is copied here
// too.
void PresetDefaults() {
  Settings defaults;
  defaults.Sound_Device_Number = settings.Sound_Device_Number;
  defaults.Sound_Device_Port = settings.Sound_Device_Port;
  defaults.Sound_Device_Irq = settings.Sound_Device_Irq;
  defaults.Sound_Device_Dma = settings.Sound_Device_Dma;
  defaults.Sound_Device_Mixing_Rate = settings.Sound_Device_Mixing_Rate;
  defaults.activeSoundDevice = settings.activeSoundDevice;
  defaults.outputMode = settings.outputMode;
  settings = defaults;
}

// Gives 5 for 8-bit mono, 6 for 8-bit stereo, 9 for 16-bit mono and 10 for 16-bit stereo.
// SetSoundSwitchesFromOutputMode relies on exactly these four numbers.
uint16_t OutputModeOf(const Settings& s) {
  return static_cast<uint16_t>((s.Sound_Device_16_Bit_Mode ? 8 : 4) +
                               (s.Sound_Device_Stereo_Mode ? 2 : 1));
}

// Every key read here is required, so a new one must also be written by FileLines, or the next
// start ends with the missing-key screen. The order of the lines in the file does not matter; the
// order here decides which of several faulty keys is reported.
void ReadKeys(const std::vector<FileLine>& lines) {
  Settings& s = settings;
  s.Sound_Device_Number = static_cast<int16_t>(ReadInteger(lines, "Sound_Device_Number=", 0, 10));
  s.Sound_Device_Port = static_cast<uint16_t>(ReadInteger(lines, "Sound_Device_Port=", 0, 0));
  s.Sound_Device_Irq = static_cast<uint8_t>(ReadInteger(lines, "Sound_Device_Irq=", 0, 0));
  s.Sound_Device_Dma = static_cast<uint8_t>(ReadInteger(lines, "Sound_Device_Dma=", 0, 0));
  s.Sound_Device_Mixing_Rate =
      static_cast<uint16_t>(ReadInteger(lines, "Sound_Device_Mixing_Rate=", 0, 48000));
  s.Default_Music = static_cast<uint8_t>(ReadInteger(lines, "Default_Music=", 0, 3));
  s.Sound_Device_Stereo_Mode = ReadSwitch(lines, "Sound_Device_Stereo_Mode=");
  s.Sound_Device_16_Bit_Mode = ReadSwitch(lines, "Sound_Device_16_Bit_Mode=");
  s.Main_Font = static_cast<uint8_t>(ReadInteger(lines, "Main_Font=", 1, 2));
  s.Music_Volume = static_cast<uint8_t>(ReadInteger(lines, "Music_Volume=", 1, 32));
  s.Mouse_Sensivity = static_cast<int16_t>(ReadInteger(lines, "Mouse_Sensivity=", 1, 9));
  s.Description_Save = ReadSwitch(lines, "Description_Save=");
  s.Auto_Refresh = ReadSwitch(lines, "Auto_Refresh=");
  s.Picture_Save = ReadSwitch(lines, "Picture_Save=");
  s.Turn_Over_Pages = ReadSwitch(lines, "Turn_Over_Pages=");
  s.Background_Light_Intensity =
      static_cast<int16_t>(ReadInteger(lines, "Background_Light_Intensity=", 1, 9));
  // Takes the text without looking at whole, so a longer folder is shortened instead of refused.
  // It arrives in upper case like the rest of the line and is saved that way.
  s.Boss_Key_Dir = FindValue(lines, "Boss_Key_Dir=").text.substr(0, kBossKeyDirLength);
  s.Article_Save_Format = static_cast<uint8_t>(ReadInteger(lines, "Article_Save_Format=", 1, 2));
  s.Background_Change = ReadSwitch(lines, "Background_Change=");
  s.Turn_The_Page = ReadSwitch(lines, "Turn_The_Page=") ? 1 : 0;
  s.CD_ROM_AutoPlay = ReadSwitch(lines, "CD-ROM_AutoPlay=");
  s.Wraping_Mode = static_cast<int16_t>(ReadInteger(lines, "Wraping_Mode=", 1, 2));
  s.Secret_Column = ReadSwitch(lines, "Secret_Column=");
}

// --- Writing ---------------------------------------------------------------

std::string OnOff(bool on) { return on ? "On" : "Off"; }

// The key, the value padded with blanks to width (a longer one whole), the
// comment.
std::string KeyLine(std::string_view key, std::string value, size_t width,
                    std::string_view comment) {
  // The padding is no separator: a value that fills its width, such as 48000 in 5, gets none. The
  // comment must therefore begin with a blank itself, or FindValue would read on into it.
  if (value.size() < width) value.append(width - value.size(), ' ');
  return std::string(key) + value + std::string(comment);
}

std::string BoxRule(char left, char right) {
  return std::string(6, ' ') + left + std::string(64, '\xC4') + right;
}

std::string BoxTitle(std::string title) {
  // Pads a short title and cuts a long one to 64 characters, the length of the rule, so that the
  // box's right edge lines up.
  title.resize(64, ' ');
  return std::string(6, ' ') + '\xB3' + title + '\xB3';
}

// Builds the file from the settings alone, so lines or remarks added to it by hand are gone after
// a save. Lines may be added up to the 50 that ReadLines accepts.
std::vector<std::string> FileLines(const Settings& s) {
  using std::to_string;
  // Matches the column where the comments start, so continued ones line up: "Auto_Refresh=" has 13
  // characters, its value takes 3, and 15 blanks follow, 31 in all.
  const std::string margin(31, ' ');
  return {
      BoxRule('\xDA', '\xBF'),
      BoxTitle(" Taviron Configuration File v1.3"),
      BoxRule('\xC0', '\xD9'),
      "",
      "[Graphic Settings]",
      KeyLine("Background_Light_Intensity=", to_string(s.Background_Light_Intensity), 2,
              "  ; H\xA0tt\x82r f\x82nyer\x93ss\x82g (1: minimum, 9: maximum)"),
      KeyLine("Background_Change=", OnOff(s.Background_Change), 3,
              "          ; Ha kikapcsoljuk, akkor mindegyik cikk alatt"),
      margin + "; ugyanaz lesz a h\xA0tt\x82r -> sebess\x82g n\x94veked\x82s (386 rulez ;)",
      KeyLine("Turn_The_Page=", OnOff(s.Turn_The_Page != 0), 3,
              "              ; A lapoz\xA0s effekt (On: be  Off: ki)"),
      KeyLine("Main_Font=", to_string(s.Main_Font), 1, "                    ; Alap Font (1-2)"),
      "",
      "[Sound Card Settings]",
      KeyLine("Sound_Device_Number=", to_string(s.Sound_Device_Number), 1,
              "          ; A hangk\xA0rtya t\xA1pusa (4: nincs hangk\xA0rtya)"),
      KeyLine("Sound_Device_Port=", to_string(s.Sound_Device_Port), 3,
              "          ; Hangk\xA0rtya Port (decim\xA0lisan (220h=544))"),
      KeyLine("Sound_Device_Irq=", to_string(s.Sound_Device_Irq), 2,
              "            ; Hangk\xA0rtya Irq"),
      KeyLine("Sound_Device_Dma=", to_string(s.Sound_Device_Dma), 1,
              "             ; Hangk\xA0rtya Dma"),
      KeyLine("Sound_Device_Mixing_Rate=", to_string(s.Sound_Device_Mixing_Rate), 5,
              " ; A lej\xA0tsz\xA0s min\x93s\x82ge"),
      KeyLine("Sound_Device_Stereo_Mode=", OnOff(s.Sound_Device_Stereo_Mode), 3,
              "   ; Stereo-e a lej\xA0tsz\xA0s  (On:Stereo  Off:Mono)"),
      KeyLine("Sound_Device_16_Bit_Mode=", OnOff(s.Sound_Device_16_Bit_Mode), 3,
              "   ; 16 bites-e a lej\xA0tsz\xA0s (On:16 Bit  Off:8 Bit)"),
      KeyLine("Music_Volume=", to_string(s.Music_Volume), 2,
              "                ; A zene hangereje (1: Leghalkabb, 32: Leghangosabb)"),
      KeyLine("Default_Music=", to_string(s.Default_Music), 1,
              "                ; Hanyadik zen\x82vel induljon az \xA3js\xA0g"),
      "",
      "[Other]",
      KeyLine("Auto_Refresh=", OnOff(s.Auto_Refresh), 3,
              std::string(15, ' ') + "; A rotavok k\x94z\x94tt \"m\xA0szk\xA0lva\" automatikusan"),
      margin + "; friss\xA1tse-e a cikkc\xA1meket a m\xA0sik oldalon",
      margin + "; (On: Bekapcsolva, Off: Kikapcsolva)",
      KeyLine("Mouse_Sensivity=", to_string(s.Mouse_Sensivity), 1,
              "              ; Eg\x82r\x82rz\x82kenys\x82g. (Az eg\x82rmutat\xA2 gyorsas\xA0ga)"),
      margin + "; (1: F\x82lszeres, 5: Norm\xA0l, 9: Dupla)",
      KeyLine("Description_Save=", OnOff(s.Description_Save), 3,
              "           ; Legyen-e cikk ment\x82sn\x82l descriptionment\x82s is"),
      KeyLine("Picture_Save=", OnOff(s.Picture_Save), 3,
              "               ; Mentse-e a cikkekben l\x82v\x93 k\x82peket"),
      KeyLine("Turn_Over_Pages=", OnOff(s.Turn_Over_Pages), 3,
              "            ; Kettes\x82vel lapozzon-e k\x82thas\xA0"
              "bos cikkekn\x82l"),
      KeyLine("Boss_Key_Dir=", s.Boss_Key_Dir, 16,
              "  ; F1-el val\xA2 kil\x82p\x82sn\x82l melyik k\x94nyvt\xA0rba"),
      margin + "; ugorjon",
      KeyLine("Article_Save_Format=", to_string(s.Article_Save_Format), 1,
              "          ; A cikkment\x82s form\xA0tuma (1: TXT  2: TAVIRON)"),
      KeyLine(
          "CD-ROM_AutoPlay=", OnOff(s.CD_ROM_AutoPlay), 3,
          "            ; \x97j audi\xA2 CD berak\xA0s\xA0n\xA0l elind\xA1tsa-e a lej\xA0tsz\xA0st"),
      KeyLine("Wraping_Mode=", to_string(s.Wraping_Mode), 1,
              "                 ; A t\x94rdel\x82s fajt\xA0ja (1: sorkiz\xA0rt  2: baloldali)"),
      KeyLine("Secret_Column=", OnOff(s.Secret_Column), 3,
              std::string(14, ' ') + "; \"Titkos\" rovat Be/Ki (On/Off)"),
  };
}

}  // namespace

// Keeps the separator at the end, so a file name can be appended directly. A path without one
// gives an empty directory, and the settings file is then named without any folder.
std::string ProgramDirectoryOf(const std::string& path) {
  size_t slash = path.rfind(platform::kPathSeparator);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const Settings& CurrentSettings() { return settings; }
Settings& WritableSettings() { return settings; }

void SetTurnThePage(uint16_t turn) { settings.Turn_The_Page = turn; }
void ForceTurnThePageOff() {
  // Only the first call remembers the value; a second would otherwise replace it with the 0 set
  // below.
  if (!turnThePageOfFile) turnThePageOfFile = settings.Turn_The_Page;
  settings.Turn_The_Page = 0;
}
// Sound_Device_Number is left as it is, so a later save still writes the configured card.
void SwitchMusicOffForRun() { settings.activeSoundDevice = kNoSoundDevice; }
void SetDefaultMusic(uint8_t module) { settings.Default_Music = module; }

const std::string& ProgramDirectory() { return programDirectory; }
void SetProgramDirectory(std::string directory) { programDirectory = std::move(directory); }

std::string SettingsFilePath() { return programDirectory + kFileName; }

// False means that the file could not be opened or that the setup was asked for; the presets are
// then in force and no key has been read. Faults in the file's content do not come back as false
// but end the program.
bool LoadSettings() {
  PresetDefaults();
  // Forgets what an earlier load left behind, so that a later save cannot write an outdated value.
  turnThePageOfFile.reset();
  platform::File file;
  if (file.OpenRead(SettingsFilePath()) != platform::kFileOk) return false;
  if (SetupRequested()) return false;
  std::vector<FileLine> lines = ReadLines(file);
  if (int error = file.Close()) platform::IoErrorStop(error);
  // Lets keys and switches be written in any case, as FindValue and ReadSwitch compare with
  // upper-case text.
  for (FileLine& line : lines) line.text = UpperCase(std::move(line.text));
  ReadKeys(lines);
  // These derived fields are not in the file and have to follow ReadKeys, which supplies what they
  // are computed from.
  settings.outputMode = OutputModeOf(settings);
  settings.activeSoundDevice = settings.Sound_Device_Number;
  settings.hiddenSections = settings.Secret_Column ? 0 : 1;
  return true;
}

// The reverse of OutputModeOf: 9 sets 16-bit and clears stereo, 6 does the opposite. For any other
// mode the switches stay as they are.
void SetSoundSwitchesFromOutputMode() {
  switch (settings.outputMode) {
    case 5:
    case 6:
    case 9:
    case 10:
      settings.Sound_Device_16_Bit_Mode = settings.outputMode >= 9;
      settings.Sound_Device_Stereo_Mode = settings.outputMode % 2 == 0;
      break;
    default: break;
  }
}

bool SaveSettings() {
  // Runs before the copy is taken, so that an output mode changed during the run reaches the file
  // through its two switches.
  SetSoundSwitchesFromOutputMode();
  platform::ReplacingFile file;
  if (file.Create(SettingsFilePath()) != platform::kFileOk) return false;
  // A copy, so that the value put back for the file does not turn the effect on in the running
  // program.
  Settings saved = settings;
  // Only a 0 is replaced; a Turn_The_Page set to something else since the effect was forced off is
  // saved as it stands.
  if (turnThePageOfFile && saved.Turn_The_Page == 0) saved.Turn_The_Page = *turnThePageOfFile;
  std::string text;
  for (const std::string& line : FileLines(saved)) text += line + "\r\n";
  int error = file.Write(text.data(), static_cast<uint32_t>(text.size()));
  // Commit is reached only after the whole text was written; if either step fails, Abandon comes
  // before the error stop.
  if (error == platform::kFileOk) error = file.Commit();
  if (error != platform::kFileOk) {
    file.Abandon();
    platform::IoErrorStop(error);
  }
  return true;
}
