// The ExtendedStore: start-up checks and log, the block table in both
// modes, exact copies between blocks, memory and FrameBuffer windows, and
// the fatal end of a refused copy.
#include "content/extended_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/content_state_writers.h"
#include "content/shared_buffers.h"
#include "graphics/frame_window.h"
#include "input/keyboard_handler.h"
#include "platform/console.h"
#include "platform/extended_memory.h"
#include "platform/keyboard.h"
#include "platform/options.h"
#include "platform/video.h"
#include "settings/run_flags.h"
#include "tests/test_platform.h"

namespace {

using testing_support::RunUntilExit;

// The bytes of a console row, trailing blanks cut.
std::string RowBytes(int row) {
  std::string bytes;
  for (int column = 1; column <= platform::kConsoleColumns; ++column)
    bytes += static_cast<char>(platform::ConsoleGetCell(column, row).character);
  return bytes.substr(0, bytes.find_last_not_of(' ') + 1);
}

// The first row showing exactly these bytes, 0 when none does.
int RowOf(const std::string& bytes) {
  for (int row = 1; row <= platform::kConsoleRows; ++row)
    if (RowBytes(row) == bytes) return row;
  return 0;
}

// Runs copies that must all be done; a refusal would end the program.
void ExpectNoExit(const std::function<void()>& body) {
  EXPECT_EQ(RunUntilExit(body), std::nullopt) << "the program ended";
}

uint8_t RowColour(int row) { return platform::ConsoleGetCell(1, row).attribute & 0x0F; }
uint8_t CurrentColour() { return platform::ConsoleAttribute() & 0x0F; }

std::vector<uint8_t> Pattern(size_t length, uint8_t seed) {
  std::vector<uint8_t> bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + i / 251);
  return bytes;
}

class ExtendedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    platform::ConsoleTextColour(platform::kLightGreen);
    SetBudget(4096);
  }
  void TearDown() override {
    FreeStore();
    WritableLowMemoryMode() = false;
    SelectWindow(0);
    const platform::Options& options = platform::ActiveOptions();
    platform::SetXmsBudget(options.xmsPresent, options.xmsKb);
  }
  static void SetBudget(uint32_t kilobytes, bool present = true) {
    platform::SetXmsBudget(present, kilobytes);
  }
  static void AllocateFullStore() {
    WritableLowMemoryMode() = false;
    AllocateStore();
  }
};

TEST_F(ExtendedStoreTest, StartUpChoosesTheModeByTheFreeMemory) {
  struct Case {
    uint32_t freeKb;
    bool stops, low;
  } cases[] = {
      {1151, true, false}, {1152, false, true},  {2000, false, true},
      {2751, false, true}, {2752, false, false},
  };
  const std::string lowLine = "- Low memory mode ENABLED";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeKb);
    testing_support::StartHeadless();
    platform::ConsoleTextColour(platform::kLightGreen);
    SetBudget(c.freeKb);
    WritableLowMemoryMode() = !c.low;
    auto exit = RunUntilExit(StartExtendedStore);

    EXPECT_EQ(RowBytes(1), "Total Free XMS Memory : " + std::to_string(c.freeKb) + " KB");
    if (c.stops) {
      EXPECT_EQ(exit, 0);
      EXPECT_EQ(RowBytes(2), "Minimum 1152 KB szabad XMS mem\xA2ria kell.");
      EXPECT_EQ(RowColour(2), platform::kLightRed);
      EXPECT_EQ(platform::ConsoleCursorRow(), 3);
      EXPECT_EQ(CurrentColour(), platform::kLightGrey);
      EXPECT_EQ(BlockHandle(1), 0);
      continue;
    }
    ASSERT_EQ(exit, std::nullopt);
    EXPECT_EQ(LowMemoryMode(), c.low);
    int lowRow = RowOf(lowLine);
    EXPECT_EQ(lowRow, c.low ? 2 : 0);
    if (c.low) {
      EXPECT_EQ(RowColour(lowRow), platform::kYellow);
    }
    uint32_t used = c.low ? kLowMemoryModeKb : kFullModeKb;
    EXPECT_EQ(RowBytes(c.low ? 3 : 2),
              "Free XMS Memory after allocations: " + std::to_string(c.freeKb - used) + " KB");
    EXPECT_EQ(CurrentColour(), platform::kLightGreen) << "the log colour is back";
    int blocks = c.low ? kSmallStoreBlocks : kStoreBlocks;
    for (int n = 1; n <= kStoreBlocks; ++n)
      EXPECT_EQ(BlockHandle(n) != 0, n <= blocks) << "block " << n;
    FreeStore();
  }
}

TEST_F(ExtendedStoreTest, StartUpWithoutADriverStops) {
  SetBudget(4096, false);
  EXPECT_EQ(RunUntilExit(StartExtendedStore), 0);
  EXPECT_EQ(RowBytes(1), "A HIMEM.SYS nincs install\xA0lva.");
  EXPECT_EQ(RowColour(1), platform::kLightRed);
  EXPECT_EQ(RowOf("Total Free XMS Memory : 4096 KB"), 0);
  EXPECT_EQ(platform::ConsoleCursorRow(), 2) << "the line is ended";
  EXPECT_EQ(CurrentColour(), platform::kLightGrey);
}

// Blocks allocated before the refusal are given back on the way out, and
// the run ends with an error code: a refusal is never a normal end.
TEST_F(ExtendedStoreTest, RefusedAllocationClearsTheScreenAndGivesBackWhatItGot) {
  struct Case {
    const char* what;
    uint32_t budgetKb;
    uint32_t handlesHeld;  // empty blocks taken before, as other programs would
  } cases[] = {
      {"too little memory", 1100, 0},
      {"no handle left", 4096, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::StartHeadless();
    SetBudget(c.budgetKb);
    std::vector<uint16_t> held;
    for (uint32_t i = 0; i < c.handlesHeld; ++i) held.push_back(platform::XmsAllocate(0));
    ASSERT_EQ(std::count(held.begin(), held.end(), 0), 0);
    platform::ConsoleWriteLine("earlier log line");
    WritableLowMemoryMode() = true;
    EXPECT_EQ(RunUntilExit(AllocateStore), kAllocationRefusedExitCode);
    EXPECT_NE(kAllocationRefusedExitCode, 0);
    EXPECT_EQ(RowOf("earlier log line"), 0);
    EXPECT_EQ(RowBytes(1), "Sikertelen XMS mem\xA2ria foglal\xA0s!");
    EXPECT_EQ(RowColour(1), platform::kLightRed);
    EXPECT_EQ(RowBytes(2), "");
    EXPECT_EQ(platform::ConsoleCursorRow(), 3);
    EXPECT_EQ(CurrentColour(), platform::kLightGrey);
    EXPECT_EQ(XmsLargestFree(), c.budgetKb);
    EXPECT_EQ(BlockHandle(1), 0);
    for (uint16_t handle : held) platform::XmsFree(handle);
  }
}

// A process that starts the reader again and again (a benchmark, the
// tests) allocates and frees the store each time: the handles given back
// are taken again, far beyond the 65,535 a handle can number, and a block
// taken again comes zeroed whatever its last owner left in it.
TEST_F(ExtendedStoreTest, HandlesAreTakenAgainOverManyStarts) {
  ExpectNoExit([&] {
    AllocateFullStore();
    std::vector<uint16_t> first;
    for (int n = 1; n <= kStoreBlocks; ++n) first.push_back(BlockHandle(n));
    const std::vector<uint8_t> pattern = Pattern(1000, 9);
    constexpr int kStarts = 65535 / kStoreBlocks + 100;
    for (int start = 0; start < kStarts; ++start) {
      uint16_t result = 0;
      StoreToBlock(start % kStoreBlocks + 1, pattern.data(), 1000, 0, result);
      FreeStore();
      AllocateFullStore();
    }
    std::vector<uint16_t> last;
    for (int n = 1; n <= kStoreBlocks; ++n) last.push_back(BlockHandle(n));
    EXPECT_EQ(last, first);
    for (int n = 1; n <= kStoreBlocks; ++n) {
      std::vector<uint8_t> bytes(1000, 0xFF);
      uint16_t result = 0;
      FetchFromBlock(n, bytes.data(), 1000, 0, result);
      EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), 1000) << "block " << n;
    }
  });
}

TEST_F(ExtendedStoreTest, FreeStoreIsSafeEmptyAndTwice) {
  FreeStore();
  AllocateFullStore();
  EXPECT_EQ(XmsLargestFree(), 4096u - kFullModeKb);
  FreeStore();
  FreeStore();
  EXPECT_EQ(XmsLargestFree(), 4096u);
  for (int n = 1; n <= kStoreBlocks; ++n) EXPECT_EQ(BlockHandle(n), 0);
}

// Odd lengths are exact: the bytes around the range in the block keep
// their values, and nothing past the caller's buffer is read or written
// (the buffers are exactly as long as the copy, for the sanitizer build).
TEST_F(ExtendedStoreTest, CopiesRoundTripExactlyAtAnyLength) {
  ExpectNoExit([&] {
    AllocateFullStore();
    struct Case {
      int block;
      uint32_t offset, length;
    } cases[] = {
        {5, 500, 1000},     // even
        {12, 40000, 1001},  // odd, inside the block
        {1, 65535, 1},      // the block's last byte
        {1, 0, 1},          // its first byte
        {19, 327677, 3},    // odd, up to the end of a screen block
        {2, 0, 64000},      // a whole work-buffer image
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "block " << c.block << " offset " << c.offset << " length " << c.length);
      uint32_t blockBytes = (c.block <= kSmallStoreBlocks ? kSmallBlockKb : kScreenBlockKb) * 1024;
      std::vector<uint8_t> sentinel(blockBytes, 0xEE);
      uint16_t result = 7;
      StoreToBlock(c.block, sentinel.data(), blockBytes, 0, result);
      ASSERT_EQ(result, 1);

      std::vector<uint8_t> source = Pattern(c.length, static_cast<uint8_t>(c.block));
      result = 7;
      StoreToBlock(c.block, source.data(), c.length, c.offset, result);
      EXPECT_EQ(result, 1);
      std::vector<uint8_t> back(c.length);
      result = 7;
      FetchFromBlock(c.block, back.data(), c.length, c.offset, result);
      EXPECT_EQ(result, 1);
      EXPECT_EQ(back, source);

      std::vector<uint8_t> whole(blockBytes);
      FetchFromBlock(c.block, whole.data(), blockBytes, 0, result);
      std::vector<uint8_t> expected = sentinel;
      std::copy(source.begin(), source.end(), expected.begin() + c.offset);
      EXPECT_TRUE(whole == expected) << "bytes outside the range changed";
    }
  });
}

// Rows 68 to 420 stored in the window layout over blocks 7 to 11 and
// restored: block b holds window 0 from byte 43,520, b + 1 to b + 3 windows
// 1 to 3 whole, b + 4 the first 7,296 bytes of window 4.
TEST_F(ExtendedStoreTest, ScreenBandRoundTripsInTheWindowLayout) {
  ExpectNoExit([&] {
    AllocateFullStore();
    uint8_t* frame = platform::FrameBuffer();
    std::vector<uint8_t> screen = Pattern(5 * kFrameWindowBytes, 3);
    std::memcpy(frame, screen.data(), screen.size());
    struct Piece {
      uint16_t from;
      uint32_t length;
    } pieces[] = {{43520, 22016}, {0, 65536}, {0, 65536}, {0, 65536}, {0, 7296}};
    uint16_t result = 0;
    for (uint8_t k = 0; k < 5; ++k) {
      SelectWindow(k);
      StoreWindowToBlock(7 + k, pieces[k].from, pieces[k].length, pieces[k].from, result);
      ASSERT_EQ(result, 1);
    }
    std::vector<uint8_t> stored(22016);
    FetchFromBlock(7, stored.data(), 22016, 43520, result);
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), screen.begin() + 43520));

    std::memset(frame, 0, screen.size());
    for (uint8_t k = 0; k < 5; ++k) {
      SelectWindow(k);
      result = 0;
      FetchBlockToWindow(7 + k, pieces[k].from, pieces[k].length, pieces[k].from, result);
      ASSERT_EQ(result, 1);
    }
    const uint32_t bandStart = 68 * 640, bandEnd = 421 * 640;
    for (uint32_t i = 0; i < screen.size(); ++i) {
      uint8_t want = i >= bandStart && i < bandEnd ? screen[i] : 0;
      ASSERT_EQ(frame[i], want) << "frame byte " << i;
    }
  });
}

// What moves to and from the blocks whole starts on a page, as the blocks
// do: 16 bytes out of line with them, every copy is many times slower.
TEST_F(ExtendedStoreTest, MemoryMovedToTheBlocksWholeStartsOnAPage) {
  ReserveSharedBuffers();
  const struct {
    const char* what;
    const uint8_t* start;
  } buffers[] = {{"frame buffer", platform::FrameBuffer()},
                 {"work buffer", WorkBuffer().data()},
                 {"image buffer", ImageBuffer().data()},
                 {"head-line buffer", HeadLineBuffer().data()}};
  for (const auto& buffer : buffers) {
    ASSERT_NE(buffer.start, nullptr) << buffer.what;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.start) % platform::kPageBytes, 0u)
        << buffer.what;
  }
  ReleaseSharedBuffers();
}

// Every refused copy ends the program in text mode with the driver's
// result, the keyboard handler given back and the store released; the
// caller's memory is never written.
TEST_F(ExtendedStoreTest, RefusedCopyEndsWithTheDriversResult) {
  struct Case {
    const char* what;
    bool lowMode;
    int block;
    uint32_t offset, length;
    bool window;
    uint8_t windowNumber;
    uint16_t offsetInWindow;
  } cases[] = {
      {"block 0", false, 0, 0, 2, false, 0, 0},
      {"block 24", false, 24, 0, 2, false, 0, 0},
      {"screen block in low-memory mode", true, 19, 0, 2, false, 0, 0},
      {"range past the block's end", false, 1, 65000, 600, false, 0, 0},
      {"offset past the block's end", false, 18, 70000, 0, false, 0, 0},
      {"range leaving the window", false, 1, 0, 1000, true, 0, 65000},
      {"window beyond the frame buffer", false, 1, 0, 2, true, kFrameWindowCount, 0},
  };
  for (const Case& c : cases) {
    for (bool fetch : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (fetch ? ", fetch" : ", store"));
      testing_support::StartHeadless();
      WritableLowMemoryMode() = c.lowMode;
      AllocateStore();
      InstallKeyboardHandler();
      ASSERT_TRUE(platform::SetGraphicsMode());
      uint8_t* frame = platform::FrameBuffer();
      std::memset(frame, 0x5A, 2 * kFrameWindowBytes);
      SelectWindow(c.windowNumber);
      std::vector<uint8_t> memory(1000, 0xAB);
      uint16_t result = 7;
      auto exit = RunUntilExit([&] {
        if (c.window && fetch)
          FetchBlockToWindow(c.block, c.offsetInWindow, c.length, c.offset, result);
        else if (c.window)
          StoreWindowToBlock(c.block, c.offsetInWindow, c.length, c.offset, result);
        else if (fetch)
          FetchFromBlock(c.block, memory.data(), c.length, c.offset, result);
        else
          StoreToBlock(c.block, memory.data(), c.length, c.offset, result);
      });
      EXPECT_EQ(exit, 0);
      EXPECT_EQ(result, 0);
      EXPECT_EQ(RowBytes(1), "Hiba: XMSBE (0)");
      EXPECT_FALSE(platform::InGraphicsMode());
      EXPECT_FALSE(platform::KeyboardHandlerInstalled());
      EXPECT_EQ(BlockHandle(1), 0) << "the store is released";
      EXPECT_EQ(std::count(memory.begin(), memory.end(), 0xAB), 1000);
      EXPECT_EQ(std::count(frame, frame + 2 * kFrameWindowBytes, 0x5A), 2 * kFrameWindowBytes);
      FreeStore();
    }
  }
}

}  // namespace
