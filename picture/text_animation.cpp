#include "picture/text_animation.h"

#include <algorithm>
#include <span>
#include <string>

#include "content/content_block.h"
#include "content/shared_buffers.h"
#include "graphics/palette.h"
#include "graphics/screen.h"
#include "input/keyboard_handler.h"
#include "input/timer_ticks.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "platform/keyboard.h"

namespace {

constexpr uint8_t kLineEnd = 0x0D;
constexpr uint8_t kCommand = 0x7F;
constexpr uint8_t kPauseCommand = 'V';

constexpr int kFirstRow = 3;
constexpr int kLastRow = 23;
constexpr int kLinesPerPage = kLastRow - kFirstRow + 1;   // 21
constexpr int kPaddedColumn = 79;   // lines reaching it get no padding
constexpr size_t kFillerSpaces = 78;
constexpr uint32_t kPageTicks = 2;
constexpr uint32_t kPauseTicks = 9;
constexpr int kStopwatch = 1;

// The text colour a command byte selects; -1 for a byte that is no colour.
int CommandColour(uint8_t command) {
  switch (command) {
    case 'G': return platform::kLightGreen;
    case 'N': return platform::kLightGrey;
    case 'Y': return platform::kYellow;
    case 'R': return platform::kLightRed;
    case 'B': return platform::kLightCyan;
    case 'W': return platform::kWhite;
    case '5': return platform::kBrown;
    case '6': return platform::kLightBlue;
    case '7': return platform::kCyan;
    case '8': return platform::kGreen;
    case '9': return platform::kRed;
    default: return -1;
  }
}

// Reads the embedded file whole into the work buffer (at most its size).
std::span<const uint8_t> ReadAnimation(uint16_t number) {
  IssueRange range;
  std::span<uint8_t> buffer = WorkBuffer();
  if (!EmbeddedFileRange(number, range) || buffer.empty()) return {};
  const uint32_t length = std::min<uint32_t>(range.length, static_cast<uint32_t>(buffer.size()));
  platform::File file;
  int error = file.OpenRead(platform::IssueFilePath());
  if (error == platform::kFileOk) error = file.Seek(range.position);
  if (error == platform::kFileOk) error = file.ReadExact(buffer.data(), length);
  if (error != platform::kFileOk) platform::IoErrorStop(error);
  file.Close();
  return buffer.first(length);
}

// A page starts on blank rows 3 to 23, so that nothing of the previous page
// (or of an animation played before) shows beside the new text while it is
// typed and paused; the cursor goes to the start of row 3.
void StartPage() {
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    platform::ConsoleGotoXY(1, row);
    platform::ConsoleClearToEndOfLine();
  }
  platform::ConsoleGotoXY(1, kFirstRow);
}

class Player {
 public:
  Player(std::span<const uint8_t> text, bool (*cutShort)()) : text_(text), cutShort_(cutShort) {}

  bool Play() {
    size_t position = 0;
    stopped_ = cutShort_ && cutShort_();
    while (position < text_.size() && !stopped_) {
      const uint8_t b = text_[position++];
      if (b == kLineEnd) {
        ++position;  // the byte after CR, whatever it is
        EndLine();
      } else if (b == kCommand) {
        if (position < text_.size()) RunCommand(text_[position]);
        ++position;
      } else {
        pending_ += static_cast<char>(b);
        continue;
      }
      if (interrupted_ || stopped_) break;
    }
    Flush();
    return interrupted_ || stopped_;
  }

 private:
  // Plain characters are written in runs, so that a line reaches the
  // console (and standard output) in one piece.
  void Flush() {
    if (pending_.empty()) return;
    platform::ConsoleWrite(pending_);
    pending_.clear();
  }

  void EndLine() {
    Flush();
    ++lineCounter_;
    const int column = platform::ConsoleWhereX();
    if (column < kPaddedColumn) {
      const size_t spaces = std::min<size_t>(platform::kConsoleColumns - column, kFillerSpaces);
      platform::ConsoleWrite(std::string(spaces, ' '));
    }
    platform::ConsoleWriteLine();
    if (lineCounter_ > kLinesPerPage) {
      lineCounter_ = 1;
      WaitTicks(kPageTicks);
      if (stopped_) return;
      StartStopwatch(kStopwatch);
      platform::ConsoleTextColour(platform::kLightGrey);
      StartPage();
    }
    TestInterruption();
  }

  void RunCommand(uint8_t command) {
    Flush();
    const int colour = CommandColour(command);
    if (colour >= 0) platform::ConsoleTextColour(static_cast<uint8_t>(colour));
    if (command != kPauseCommand) return;
    StartStopwatch(kStopwatch);
    WaitTicks(kPauseTicks);
    if (stopped_) return;
    StartStopwatch(kStopwatch);
    TestInterruption();
  }

  // Waits until stopwatch 1 shows the ticks, or until the caller's test
  // says to stop, which ends the animation where it stands.
  void WaitTicks(uint32_t ticks) {
    while (StopwatchElapsed(kStopwatch) < ticks)
      if (cutShort_ && cutShort_()) {
        stopped_ = true;
        return;
      }
  }

  void TestInterruption() {
    if (!platform::BiosKeyAvailable()) return;
    platform::ConsoleTextColour(platform::kWhite);
    platform::ConsoleClear();
    platform::ConsoleWriteLine("Anim\xA0" "ci\xA2 megszak\xA1tva.");
    interrupted_ = true;
  }

  std::span<const uint8_t> text_;
  bool (*cutShort_)();
  std::string pending_;
  int lineCounter_ = 1;
  bool interrupted_ = false;
  bool stopped_ = false;
};

}  // namespace

bool PlayTextAnimation(uint16_t file, bool (*cutShort)()) {
  std::span<const uint8_t> text = ReadAnimation(file);
  platform::ConsoleTextColour(platform::kLightGrey);
  TextCursorOff();
  StartPage();
  RestoreConsolePalette();
  FlushKeyboard();
  StartStopwatch(kStopwatch);
  const bool interrupted = Player(text, cutShort).Play();
  platform::ConsoleGotoXY(1, kLastRow);
  TextCursorOn();
  FlushKeyboard();
  return interrupted;
}
