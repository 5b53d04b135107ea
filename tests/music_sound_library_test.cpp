// The sound library over libopenmpt: the output format the configuration
// values open, the modules it refuses and how its error texts name them,
// and the messages of the sound error handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/screen.h"
#include "platform/audio.h"
#include "platform/console.h"
#include "platform/video.h"
#include "sound/s3m_layout.h"
#include "sound/sound_error.h"
#include "sound/sound_library.h"
#include "tests/content_fixture.h"
#include "tests/music_fixture.h"
#include "tests/test_platform.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SoundLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartHeadless(); }
  // Runs after a failed assertion too, so an open output or a pending error does not reach the
  // next test.
  void TearDown() override {
    CloseSound();
    ClearSoundError();
  }
};

TEST_F(SoundLibraryTest, InitOpensTheOutputInTheFormatOfTheConfiguration) {
  struct Case {
    uint16_t mixingRate, outputMode;
    int rate, channels, bits;
  };
  // The mode sets channels and sample size, the rate is passed on. The odd rows show the
  // substitutes: rate 0 opens 44100, 4000 is raised to 8000, and mode 0 opens 16-bit stereo.
  const Case cases[] = {
      {44100, 10, 44100, 2, 16}, {22050, 9, 22050, 1, 16}, {11025, 6, 11025, 2, 8},
      {8000, 5, 8000, 1, 8},     {0, 10, 44100, 2, 16},    {4000, 5, 8000, 1, 8},
      {48000, 0, 48000, 2, 16},
  };
  for (const Case& c : cases) {
    // Resets the values of the row before, so each row depends only on what it sets itself.
    ASSERT_EQ(SetSoundDefaults(), kSoundOk);
    SoundConfiguration values = CurrentSoundConfiguration();
    // The default device is -1, so a device must be chosen before InitSound.
    values.device = 0;
    values.mixingRate = c.mixingRate;
    values.outputMode = c.outputMode;
    SetSoundConfiguration(values);
    ASSERT_EQ(InitSound(), kSoundOk);
    const platform::AudioFormat opened = platform::OpenedAudioFormat();
    const std::string label =
        std::to_string(c.mixingRate) + " Hz, mode " + std::to_string(c.outputMode);
    EXPECT_EQ(opened.rate, c.rate) << label;
    EXPECT_EQ(opened.channels, c.channels) << label;
    EXPECT_EQ(opened.bits, c.bits) << label;
    EXPECT_EQ(CloseSound(), kSoundOk);
    EXPECT_FALSE(platform::AudioOutputOpen()) << label;
    // Closing what is already closed must succeed, as TearDown closes again after every test.
    EXPECT_EQ(CloseSound(), kSoundOk) << "closing twice";
  }
  // The last row left device 0 and 48000 Hz behind, so these checks show that the defaults really
  // replace them.
  EXPECT_EQ(SetSoundDefaults(), kSoundOk);
  EXPECT_EQ(CurrentSoundConfiguration().mixingRate, 44100);
  EXPECT_EQ(CurrentSoundConfiguration().outputMode, 0);
  EXPECT_EQ(CurrentSoundConfiguration().device, -1);
}

TEST_F(SoundLibraryTest, RefusedModulesAreNamedInTheErrorText) {
  const Bytes tone = music_testing::ToneModule();
  Bytes unsigned44 = tone;
  unsigned44[44] = 'X';
  Bytes cutShort(tone.begin(), tone.begin() + tone.size() / 2);
  Bytes notASong = tone;
  notASong[0x1D] = 0x20;  // the file type byte of a song is 16
  struct Case {
    const char* name;
    Bytes bytes;
    int code;
    const char* text;
  };
  // The order of the checks shows here: the oversized file is all zeros and has no signature
  // either, yet its size must be reported. The last two rows share a code, and only the text tells
  // a short file from one that libopenmpt refused.
  const Case cases[] = {
      {"empty", {}, kSoundModuleEmpty, "Music module 2 (\"Dal\") is empty"},
      {"too large", Bytes(kMaxModuleBytes + 1, 0), kSoundModuleTooLarge,
       "Music module 2 (\"Dal\") is larger than 16 MB"},
      {"no SCRM", unsigned44, kSoundModuleNotS3m,
       "Music module 2 (\"Dal\") lacks the S3M signature \"SCRM\""},
      {"cut short", cutShort, kSoundModuleDamaged,
       "Music module 2 (\"Dal\") is damaged (cut short)"},
      {"refused by libopenmpt", notASong, kSoundModuleDamaged,
       "Music module 2 (\"Dal\") is damaged"},
  };
  for (const Case& c : cases) {
    // A pointer that is not null, and that the test never follows, so that the null check below
    // proves that a failed load resets it.
    SoundModule* module = reinterpret_cast<SoundModule*>(1);
    EXPECT_EQ(LoadSoundModule(c.bytes, "2 (\"Dal\")", module), c.code) << c.name;
    EXPECT_EQ(module, nullptr) << c.name;
    // rfind from position 0 asks whether the text begins with c.text, so details may follow it.
    EXPECT_EQ(SoundErrorText(c.code).rfind(c.text, 0), 0u)
        << c.name << ": " << SoundErrorText(c.code);
  }
  SoundModule* module = nullptr;
  ASSERT_EQ(LoadSoundModule(tone, "1", module), kSoundOk);
  EXPECT_NE(module, nullptr);
  EXPECT_EQ(FreeSoundModule(module), kSoundOk);
  // Freeing also clears the caller's pointer, so it cannot be used or freed again by mistake.
  EXPECT_EQ(module, nullptr);
}

TEST(S3mLayoutTest, EveryPartMustLieInsideTheFile) {
  const Bytes tone = music_testing::ToneModule();
  EXPECT_TRUE(HasS3mSignature(tone));
  EXPECT_TRUE(S3mPartsInside(tone));
  // The sample data ends the file, so even one missing byte must be noticed.
  EXPECT_FALSE(S3mPartsInside(Bytes(tone.begin(), tone.end() - 1))) << "the sample's last byte";
  // One byte less than the 0x60 bytes of the fixed header.
  EXPECT_FALSE(S3mPartsInside(Bytes(tone.begin(), tone.begin() + 0x5F))) << "the header";
  Bytes farPattern = tone;
  // The order count at 0x20 gives the length of the list that starts at 0x60. The 2 skips the
  // pointer of the only instrument, which leaves the first pattern's.
  const size_t patternPointer = 0x60 + (farPattern[0x20] | farPattern[0x21] << 8) + 2;
  // Pointers count units of 16 bytes, so 0xFFFF means byte 1048560, beyond the end of this small
  // module.
  farPattern[patternPointer] = farPattern[patternPointer + 1] = 0xFF;
  EXPECT_FALSE(S3mPartsInside(farPattern)) << "a pattern beyond the end";
}

// Adds nothing to the setup and only gives the report tests a suite name of their own.
class SoundErrorReportTest : public SoundLibraryTest {};

TEST_F(SoundErrorReportTest, WritesTheMessageOfTheCodeInTextModeAndEndsTheRunAtTheCheck) {
  struct Case {
    int code;
    bool graphics;  // the error comes after the graphics mode started
    std::vector<std::pair<std::string, uint8_t>> lines;  // text and colour
  };
  // The texts are raw console bytes, as RowBytes returns them. One literal is split after \xA2
  // because a hex escape takes in every hex digit that follows, and the next letter, b, is one.
  const Case cases[] = {
      {kSoundOutOfMemory,
       false,
       {{"Nincs el\x82g konvencion\xA0lis mem\xA2ria a zen\x82hez.", platform::kLightRed},
        {"Pr\xA2"
         "b\xA0ld \xA3rja EMS mem\xA2ri\xA0val!",
         platform::kLightRed}}},
      {kSoundDeviceFailure,
       false,
       {{"Nem siker\x81lt er\x82rnem a Hangk\xA0rty\xA0t.", platform::kLightRed},
        {"V\xA0ltoztasd meg a be\xA0ll\xA1t\xA0sokat vagy v\xA0lassz egy m\xA0sik "
         "hangk\xA0rty\xA0t!",
         platform::kLightRed},
        {"A be\xA0ll\xA1t\xA0sok megv\xA0ltoztat\xA0s\xA0hoz \xA1gy ind\xA1sd az \xA3js\xA0got: "
         "TAVIRON4 /setup",
         platform::kLightGrey},
        {"(A g\x82pet aj\xA0nlott el\x93tte \xA3jraind\xA1tani)", platform::kLightGrey}}},
      {kSoundModuleEmpty,
       true,
       {{"Hangrendszer hiba: Music module 3 is empty", platform::kLightRed}}},
  };
  for (const Case& c : cases) {
    SoundModule* module = nullptr;
    // The load is meant to fail. Its result is ignored, since only the name it leaves for the
    // error text is needed.
    LoadSoundModule({}, "3", module);  // names the module for the text
    // A colour other than light grey, so that the check of the attribute at the end shows that the
    // report set it.
    platform::ConsoleTextAttribute(0x0A);
    platform::ConsoleClear();
    // No line break follows, so the message must move to the second row by itself.
    platform::ConsoleWrite("Loading Module...");
    if (c.graphics) {
      ASSERT_TRUE(InitGraphics(1));
    }
    ReportSoundError(c.code);
    EXPECT_FALSE(platform::InGraphicsMode()) << c.code;
    // The text mode starts on a clear screen, the message on its second row.
    EXPECT_EQ(content_testing::RowBytes(1), c.graphics ? "" : "Loading Module...") << c.code;
    // Console rows count from 1 and the message starts on row 2, so line i stands on row i + 2.
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(content_testing::RowBytes(int(i) + 2), c.lines[i].first) << c.code;
      // The mask keeps the text colour and drops the background.
      EXPECT_EQ(platform::ConsoleGetCell(1, int(i) + 2).attribute & 0x0F, c.lines[i].second)
          << c.code << ", line " << i;
    }
    EXPECT_EQ(platform::ConsoleAttribute() & 0x0F, platform::kLightGrey) << c.code;
    // Reporting only shows the message; the run ends when CheckSoundError is next called, with
    // exit code 0.
    EXPECT_EQ(testing_support::RunUntilExit(&CheckSoundError), 0) << c.code;
    // Clears the reported error so that it is not still pending in the next row.
    ClearSoundError();
  }
}

}  // namespace
