/*
 * Lets the reader set the sound hardware values on a text screen and returns them, or nothing on
 * cancel. One ScreenState holds the selected line and the values; the key loop passes it to
 * MoveLine, ChangeValue, TypeDigit or EraseDigit and then redraws the lines from it. The settings
 * are not touched here: ResultOf copies the state into a SoundConfiguration on Enter, and
 * cancelling simply drops it. Without a sound card the selection stays on the device line.
 */
#include "settings/sound_config_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "settings/console_window.h"

namespace {

// The window and where its lines stand.
constexpr int kLeft = 14, kTop = 6, kRight = 67, kBottom = 19;
constexpr int kLabelColumn = kLeft + 3;
constexpr int kValueColumn = kLeft + 26;
// Values take columns 40 to 64, inside the frame whose right edge is 67. The longest text, the
// host output between its two arrows, fills all 25.
constexpr int kValueWidth = 25;
constexpr int kFirstLineRow = kTop + 2;

constexpr uint8_t kLabel = 0x17;          // light grey on blue
constexpr uint8_t kLabelSelected = 0x1F;  // white on blue
constexpr uint8_t kValueSelected = 0x70;  // black on light grey
constexpr uint8_t kDimmed = 0x18;         // dark grey on blue
constexpr uint8_t kHelp = 0x1B;           // light cyan on blue

constexpr uint8_t kScanEsc = 0x01, kScanEnter = 0x1C, kScanX = 0x2D;
constexpr uint8_t kScanUp = 0x48, kScanDown = 0x50, kScanLeft = 0x4B, kScanRight = 0x4D;

constexpr std::array<uint16_t, 4> kMixingRates = {11025, 22050, 44100, 48000};

// The order matters: it gives the row and the label of each line, and IsNumberLine counts
// everything from kPort on as a number.
enum Line { kDevice, kRate, kStereo, kSixteenBit, kPort, kIrq, kDma, kLineCount };

constexpr const char* kLabels[kLineCount] = {
    "Hangk\xA0rtya", "Kever\x82si frekvencia",  "Sztere\xA2",   "16 bites",
    "Port",          "Megszak\xA1t\xA0s (IRQ)", "DMA csatorna",
};

struct ScreenState {
  bool noSoundCard = false;
  size_t rateIndex = 2;  // 44100
  bool stereo = true;
  bool sixteenBit = true;
  uint32_t port = 0x220, irq = 7, dma = 1;
  int line = kDevice;
  bool typing = false;  // digits typed since the line was entered go on the number
};

bool IsNumberLine(int line) { return line >= kPort; }

// The number a numeric line edits; none for the other lines.
uint32_t* NumberOf(ScreenState& s, int line) {
  switch (line) {
    case kPort: return &s.port;
    case kIrq: return &s.irq;
    case kDma: return &s.dma;
    default: return nullptr;
  }
}

// The largest value of a numeric line.
uint32_t LargestOf(int line) { return line == kPort ? 0xFFFF : line == kIrq ? 15 : 7; }

// Only the device can be chosen while there is no sound card.
bool Enabled(const ScreenState& s, int line) { return line == kDevice || !s.noSoundCard; }

std::string ValueText(const ScreenState& s, int line) {
  switch (line) {
    case kDevice: return s.noSoundCard ? "Nincs hangk\xA0rtya" : "Rendszer hangkimenete";
    case kRate: return std::to_string(kMixingRates[s.rateIndex]) + " Hz";
    case kStereo: return s.stereo ? "Be" : "Ki";
    case kSixteenBit: return s.sixteenBit ? "Be" : "Ki";
    case kPort: {
      char hex[8];
      // A port is at most 0xFFFF, so four digits and the end mark fit. Port 0x220 shows as "544
      // (220h)".
      std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(s.port));
      return std::to_string(s.port) + " (" + hex + "h)";
    }
    case kIrq: return std::to_string(s.irq);
    default: return std::to_string(s.dma);
  }
}

void DrawLine(const ScreenState& s, int line) {
  int row = kFirstLineRow + line;
  bool selected = line == s.line;
  bool enabled = Enabled(s, line);
  std::string value = ValueText(s, line);
  if (selected && !IsNumberLine(line))
    value = "\x11 " + value + " \x10";
  else
    value = "  " + value;
  // Padding to the full width wipes what a longer earlier value left behind, and gives the
  // selected bar the same length on each line.
  value.resize(kValueWidth, ' ');
  PutConsoleText(kLabelColumn, row, std::string(kValueColumn - kLabelColumn, ' '), kLabel);
  PutConsoleText(kLabelColumn, row, kLabels[line],
                 !enabled   ? kDimmed
                 : selected ? kLabelSelected
                            : kLabel);
  PutConsoleText(kValueColumn, row, value, !enabled ? kDimmed : selected ? kValueSelected : kLabel);
}

void DrawScreen(const ScreenState& s) {
  for (int row = 1; row <= platform::kConsoleRows; ++row)
    for (int column = 1; column <= platform::kConsoleColumns; ++column)
      platform::ConsolePutCell(column, row, platform::Cell{0xB1, 0x07});
  DrawTextWindow(kLeft, kTop, kRight, kBottom);
  platform::ConsoleWindow(1, 1, platform::kConsoleColumns, platform::kConsoleRows);
  const std::string title = " Hangk\xA0rtya be\xA0ll\xA1t\xA0sa ";
  PutConsoleText((kLeft + kRight + 1 - static_cast<int>(title.size())) / 2, kTop, title,
                 console_window::kFrame);
  for (int line = 0; line < kLineCount; ++line) DrawLine(s, line);
  PutConsoleText(kLabelColumn, kBottom - 3,
                 "\x18\x19: sor   \x1B\x1A: \x82rt\x82k   0-9: sz\xA0m be\xA1r\xA0sa", kHelp);
  PutConsoleText(kLabelColumn, kBottom - 2, "Enter: rendben   Esc: kil\x82p\x82s", kHelp);
}

void MoveLine(ScreenState& s, int step) {
  int line = s.line;
  do line = (line + step + kLineCount) % kLineCount;
  while (!Enabled(s, line));
  s.line = line;
  s.typing = false;
}

// Left (-1) or Right (+1) on the current line.
void ChangeValue(ScreenState& s, int step) {
  switch (s.line) {
    case kDevice: s.noSoundCard = !s.noSoundCard; break;
    case kRate:
      // The size is added so that a step left from index 0 gives 3, the 48000 Hz entry, instead of
      // going below zero.
      s.rateIndex = (s.rateIndex + kMixingRates.size() + step) % kMixingRates.size();
      break;
    case kStereo: s.stereo = !s.stereo; break;
    case kSixteenBit: s.sixteenBit = !s.sixteenBit; break;
    default: {
      uint32_t* number = NumberOf(s, s.line);
      // The port moves by 16, so 0x220 goes to 0x230. The sum is signed and 64 bits wide, so going
      // left from port 8 gives -8, which is clamped to 0 rather than wrapping.
      int64_t delta = s.line == kPort ? 0x10 * step : step;
      *number = static_cast<uint32_t>(
          std::clamp<int64_t>(int64_t{*number} + delta, 0, LargestOf(s.line)));
      break;
    }
  }
  // The next digit starts a new number instead of extending the one just changed.
  s.typing = false;
}

// A digit typed on a numeric line: appended while the number stays in
// range, otherwise it starts a new number.
void TypeDigit(ScreenState& s, uint32_t digit) {
  uint32_t* number = NumberOf(s, s.line);
  if (!number) return;
  uint32_t largest = LargestOf(s.line);
  uint64_t appended = uint64_t{*number} * 10 + digit;
  if (s.typing && appended <= largest) {
    *number = static_cast<uint32_t>(appended);
  } else if (digit <= largest) {
    *number = digit;
  }
  s.typing = true;
}

void EraseDigit(ScreenState& s) {
  if (uint32_t* number = NumberOf(s, s.line)) {
    *number /= 10;
    // Lets the next digit go on from what is left: 544 erased to 54 and then 3 gives 543.
    s.typing = true;
  }
}

SoundConfiguration ResultOf(const ScreenState& s) {
  SoundConfiguration result;
  result.device = s.noSoundCard ? kNoSoundCard : kHostAudioDevice;
  result.mixingRate = kMixingRates[s.rateIndex];
  result.outputMode = static_cast<uint16_t>((s.sixteenBit ? 8 : 4) + (s.stereo ? 2 : 1));
  result.port = static_cast<uint16_t>(s.port);
  result.irq = static_cast<uint16_t>(s.irq);
  result.dma = static_cast<uint16_t>(s.dma);
  return result;
}

}  // namespace

std::optional<SoundConfiguration> RunSoundConfigScreen() {
  ScreenState state;
  platform::SetTextCursor(false);
  DrawScreen(state);
  for (;;) {
    if (platform::QuitRequested()) return std::nullopt;
    platform::BiosKey key = platform::BiosReadKey();
    switch (key.scan) {
      case kScanEsc: return std::nullopt;
      case kScanEnter: return ResultOf(state);
      case kScanUp: MoveLine(state, -1); break;
      case kScanDown: MoveLine(state, +1); break;
      case kScanLeft: ChangeValue(state, -1); break;
      case kScanRight: ChangeValue(state, +1); break;
      default:
        if (key.scan == kScanX && key.character == 0) return std::nullopt;  // Alt+X
        if (key.character >= '0' && key.character <= '9')
          TypeDigit(state, key.character - '0');
        else if (key.character == '\b')
          EraseDigit(state);
        break;
    }
    // All lines are redrawn because one key can change several: switching the device dims or
    // restores the other six.
    for (int line = 0; line < kLineCount; ++line) DrawLine(state, line);
  }
}
