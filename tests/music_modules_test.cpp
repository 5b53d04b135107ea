// The demo issue's modules, played with the library behind the reader's
// music: they load as long S3M songs, sound throughout without clipping,
// carry bass and melody, and start again at the end. Below them, the
// writer's file layout and the tuning and loops of the synthesised samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <libopenmpt/libopenmpt.hpp>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tools/make_music/compositions.h"
#include "tools/make_music/s3m_writer.h"
#include "tools/make_music/sample_synthesis.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Every render, filter and pitch measurement below shares this rate, so a lag of n frames always
// means kRate / n Hz.
constexpr int kRate = 44100;

// A file that libopenmpt refuses throws openmpt::exception from the constructor, so a bad module
// fails the test there and no null pointer is returned.
std::unique_ptr<openmpt::module> Load(const Bytes& bytes) {
  static std::ostringstream log;  // keeps the library's messages out of the test output
  return std::make_unique<openmpt::module>(bytes, log);
}

// Mono mix of the next `seconds` of playback.
std::vector<float> Render(openmpt::module& module, double seconds) {
  size_t frames = size_t(seconds * kRate);
  std::vector<float> left(frames), right(frames), mono;
  // read returns how many frames it rendered. With no repeat count set it stops at the end of the
  // song, so the result may be shorter than asked for and callers go by its size.
  size_t done = module.read(kRate, frames, left.data(), right.data());
  for (size_t i = 0; i < done; ++i) mono.push_back(0.5f * (left[i] + right[i]));
  return mono;
}

// Level over the half-open range from..to, which must lie inside the sound. An empty range gives 0
// instead of a division by zero.
double Rms(const std::vector<float>& sound, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(sound[i]) * sound[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// A second-order low-pass or high-pass section for rough band levels.
struct BandFilter {
  // The coefficients are stored already divided by a0. z1 and z2 carry the filter's memory from
  // sample to sample, so each pass over a sound needs a new filter.
  double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
  BandFilter(double cutoff, bool highPass) {
    // The Q of 0.7071 gives a flat pass band without a resonant peak, so the filter itself adds no
    // level near the cutoff.
    double w = 2 * M_PI * cutoff / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * 0.7071);
    double a0 = 1 + alpha;
    b0 = (highPass ? (1 + c) / 2 : (1 - c) / 2) / a0;
    b1 = (highPass ? -(1 + c) : 1 - c) / a0;
    b2 = b0;
    a1 = -2 * c / a0;
    a2 = (1 - alpha) / a0;
  }
  double Step(double x) {
    // The order matters: y needs the old z1, and the new z1 needs the old z2, so z2 is written
    // last.
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// Cuts below `low` first and above `high` second, then takes the level of what is left. The sound
// must not be empty, because the sum is divided by its size.
double BandRms(const std::vector<float>& sound, double low, double high) {
  BandFilter highPass(low, true), lowPass(high, false);
  double sum = 0;
  for (float value : sound) {
    double banded = lowPass.Step(highPass.Step(value));
    sum += banded * banded;
  }
  return std::sqrt(sum / double(sound.size()));
}

// The strongest period between the given frequencies, by autocorrelation.
double DominantFrequency(const std::vector<float>& sound, double lowest, double highest) {
  // Only the middle half is compared, which leaves out the attack. sound[i + lag] reads past that
  // window, so the longest lag must fit in the last quarter: for 0.6 s the quarter is 6615 frames
  // and the longest lag, at 180 Hz, is 245.
  size_t from = sound.size() / 4, window = sound.size() / 2;
  int bestLag = 0;
  double best = 0;
  // High frequencies are short lags, so the search runs from `highest` to `lowest`. The range must
  // leave out twice the expected period, which matches as well: C-4 has about 168.6 frames, and
  // 180 to 400 Hz searches 110 to 245, short of 337.
  for (int lag = int(kRate / highest); lag <= int(kRate / lowest); ++lag) {
    double sum = 0;
    for (size_t i = from; i < from + window; ++i) sum += double(sound[i]) * sound[i + lag];
    // Only a larger sum replaces the best, so the shortest of equal lags wins. Silence never
    // exceeds 0, leaves bestLag at 0 and returns 0 Hz.
    if (sum > best) best = sum, bestLag = lag;
  }
  return bestLag > 0 ? double(kRate) / bestLag : 0;
}

// A song of one sample playing one note from the first row.
S3mSong OneNoteSong(S3mSample sample, uint8_t note) {
  S3mSong song;
  song.channelPanning = {7};
  song.samples = {std::move(sample)};
  song.patterns.resize(1);
  // The note byte holds the octave in its high half and the semitone in its low half, so 0x57 is
  // G-5. Samples are numbered from 1, 64 is full volume, and the two zeros mean no effect.
  song.patterns[0].rows[0][0] = S3mCell{note, 1, 64, 0, 0};
  song.orders = {0};
  return song;
}

struct Piece {
  const char* name;
  S3mSong (*compose)();
};

// GoogleTest finds this by the type's namespace and shows the piece's name in failures; without it
// the parameter would be printed as raw bytes.
void PrintTo(const Piece& piece, std::ostream* out) { *out << piece.name; }

const Piece kPieces[] = {
    {"Calm", ComposeCalmPiece},
    {"Upbeat", ComposeUpbeatPiece},
    {"Atmospheric", ComposeAtmosphericPiece},
};

class MusicModulesTest : public testing::TestWithParam<Piece> {
 protected:
  // Composes and writes the piece anew on each call, so no test sees a module that another has
  // played.
  Bytes Module() const { return WriteS3mModule(GetParam().compose()); }
};

TEST_P(MusicModulesTest, LoadsAsAnS3mSongOfMoreThanAMinute) {
  Bytes bytes = Module();
  // Must come before the signature check, which reads up to byte 47.
  ASSERT_GT(bytes.size(), 48u);
  EXPECT_EQ(std::string(bytes.begin() + 44, bytes.begin() + 48), "SCRM");
  auto module = Load(bytes);
  EXPECT_EQ(module->get_metadata("type"), "s3m");
  // libopenmpt lists here what it had to tolerate in a file, so an empty text means that it loaded
  // without complaint.
  EXPECT_EQ(module->get_metadata("warnings"), "");
  EXPECT_FALSE(module->get_metadata("title").empty());
  EXPECT_GE(module->get_duration_seconds(), 60.0);
  EXPECT_GE(module->get_num_patterns(), 4);
  EXPECT_GE(module->get_num_samples(), 5);
  EXPECT_EQ(module->get_num_subsongs(), 1) << "every order belongs to the one song";
}

TEST_P(MusicModulesTest, SoundsThroughoutWithBassAndMelodyAndNoClipping) {
  auto module = Load(Module());
  // 200 seconds is a ceiling, as rendering stops where the song ends. The next check makes sure
  // that at least a minute came back.
  std::vector<float> sound = Render(*module, 200);
  ASSERT_GE(sound.size(), size_t(60 * kRate));
  // Only whole seconds are measured, so a remainder at the end of the song is not held to the
  // level.
  for (size_t second = 0; (second + 1) * kRate <= sound.size(); ++second) {
    EXPECT_GT(Rms(sound, second * kRate, (second + 1) * kRate), 0.01) << "second " << second;
  }
  float peak = 0;
  for (float value : sound) peak = std::max(peak, std::fabs(value));
  EXPECT_LT(peak, 0.9f);
  EXPECT_GT(BandRms(sound, 30, 200), 0.02) << "bass";
  EXPECT_GT(BandRms(sound, 400, 3000), 0.02) << "melody and chords";
}

TEST_P(MusicModulesTest, StartsAgainAfterTheEnd) {
  auto module = Load(Module());
  double duration = module->get_duration_seconds();
  // -1 repeats for ever. Without it the rendering would stop at the end, one second in, and the
  // size check below would fail.
  module->set_repeat_count(-1);
  module->set_position_seconds(duration - 1);
  std::vector<float> sound = Render(*module, 3);
  ASSERT_EQ(sound.size(), size_t(3 * kRate));
  // Two seconds after the restart the song must still be in its first order, and the level is
  // measured from the restart on.
  EXPECT_EQ(module->get_current_order(), 0);
  EXPECT_GT(Rms(sound, kRate, 3 * kRate), 0.01);
}

// The piece's name ends each test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pieces, MusicModulesTest, testing::ValuesIn(kPieces),
                         [](const testing::TestParamInfo<Piece>& info) {
                           return std::string(info.param.name);
                         });

TEST(MusicModulesTest, ComposesTheSameBytesEveryTime) {
  for (const Piece& piece : kPieces) {
    EXPECT_EQ(WriteS3mModule(piece.compose()), WriteS3mModule(piece.compose())) << piece.name;
  }
}

// Low byte first: E8 03 reads as 0x03E8, 1000. The caller must keep at + 1 inside the file.
uint32_t Get16(const Bytes& bytes, size_t at) { return bytes[at] | uint32_t{bytes[at + 1]} << 8; }
uint32_t Get32(const Bytes& bytes, size_t at) {
  return Get16(bytes, at) | Get16(bytes, at + 2) << 16;
}

TEST(S3mWriterTest, LaysOutHeaderInstrumentPatternAndSampleData) {
  S3mSample sample;
  sample.name = "tone";
  // Zero, a value of either sign and both extremes, so that a wrong sign, offset or byte order
  // shows in the data check below.
  sample.pcm = {0, 1000, -1000, 32767, -32768};
  sample.looped = true;
  sample.loopStart = 1;
  sample.loopEnd = 5;
  sample.volume = 50;
  sample.middleCRate = 16744;
  S3mSong song = OneNoteSong(sample, 0x49);
  song.title = "Proba";
  song.channelPanning = {2, 13};
  // A cell with an effect alone, so the packed row must leave out note, instrument and volume.
  song.patterns[0].rows[1][1] = S3mCell{kS3mNoNote, 0, kS3mNoVolume, S3mEffect('H'), 0x42};
  song.orders = {0, 0, 0};
  Bytes file = WriteS3mModule(song);

  EXPECT_EQ(std::string(file.begin(), file.begin() + 6), std::string("Proba\0", 6));
  EXPECT_EQ(file[0x1C], 0x1A);
  EXPECT_EQ(file[0x1D], 16);
  EXPECT_EQ(Get16(file, 0x20), 4u) << "three orders and the end mark";
  EXPECT_EQ(Get16(file, 0x22), 1u);
  EXPECT_EQ(Get16(file, 0x24), 1u);
  EXPECT_EQ(Get16(file, 0x2A), 2u) << "unsigned samples";
  EXPECT_EQ(std::string(file.begin() + 0x2C, file.begin() + 0x30), "SCRM");
  EXPECT_EQ(file[0x40], 0) << "first left channel";
  EXPECT_EQ(file[0x41], 8) << "first right channel";
  EXPECT_EQ(file[0x42], 255) << "unused";
  EXPECT_EQ(Bytes(file.begin() + 0x60, file.begin() + 0x64), (Bytes{0, 0, 0, 255}));
  // The orders take four bytes from 0x60, so the instrument pointer stands at 0x64, the pattern
  // pointer at 0x66 and the panning at 0x68.
  size_t panning = 0x64 + 4;
  // The 0x20 bit marks a panning value as present and the low half holds it: 2 becomes 0x22, 13
  // becomes 0x2D.
  EXPECT_EQ(file[panning], 0x22);
  EXPECT_EQ(file[panning + 1], 0x2D);

  // Pointers in the file count units of 16 bytes, hence the multiplication here and for the
  // pattern and sample data.
  size_t instrument = Get16(file, 0x64) * 16;
  EXPECT_EQ(file[instrument], 1);
  // Length and loop points count samples, not bytes: 5, although the data takes 10 bytes.
  EXPECT_EQ(Get32(file, instrument + 0x10), 5u);
  EXPECT_EQ(Get32(file, instrument + 0x14), 1u);
  EXPECT_EQ(Get32(file, instrument + 0x18), 5u);
  EXPECT_EQ(file[instrument + 0x1C], 50);
  EXPECT_EQ(file[instrument + 0x1F], 1 | 4) << "looped, 16-bit";
  EXPECT_EQ(Get32(file, instrument + 0x20), 16744u);
  EXPECT_EQ(std::string(file.begin() + instrument + 0x4C, file.begin() + instrument + 0x50),
            "SCRS");
  // This pointer has 24 bits, with its highest byte stored before the low 16.
  size_t data = (size_t{file[instrument + 0x0D]} << 16 | Get16(file, instrument + 0x0E)) * 16;
  // Unsigned data is the signed value plus 0x8000, low byte first: 1000 becomes 0x83E8, stored as
  // E8 83, and -32768 becomes 0.
  EXPECT_EQ(Bytes(file.begin() + data, file.begin() + data + 10),
            (Bytes{0x00, 0x80, 0xE8, 0x83, 0x18, 0x7C, 0xFF, 0xFF, 0x00, 0x00}));

  size_t pattern = Get16(file, 0x66) * 16;
  // The first byte of a cell says what follows: 0x20 note and instrument, 0x40 volume, 0x80
  // effect, with the channel in the low bits. A 0 ends each row, and effect H is 8 because A
  // counts as 1.
  Bytes packed = {0x20 | 0x40, 0x49, 1,    64, 0,  // row 0: note, instrument, volume
                  0x80 | 1,    8,    0x42, 0};     // row 1: vibrato on channel 1
  packed.insert(packed.end(), 62, 0);              // rows 2-63 empty
  // The length word counts itself: 5 + 4 + 62 bytes of rows and 2 more make 73.
  EXPECT_EQ(Get16(file, pattern), packed.size() + 2);
  EXPECT_EQ(Bytes(file.begin() + pattern + 2, file.begin() + pattern + 2 + packed.size()), packed);
}

TEST(S3mWriterTest, NotesPlayAtTheirPitchAndLoopsSustain) {
  S3mSample sine;  // one cycle, so C-4 sounds the playback rate / 64
  for (int i = 0; i < 64; ++i) sine.pcm.push_back(int16_t(20000 * std::sin(2 * M_PI * i / 64)));
  sine.looped = true;
  sine.loopEnd = 64;
  sine.middleCRate = 64 * 250;
  auto module = Load(WriteS3mModule(OneNoteSong(sine, 0x57)));  // G-5: 7 semitones above C-5
  std::vector<float> sound = Render(*module, 2);
  EXPECT_NEAR(DominantFrequency(sound, 600, 1000), 500 * std::pow(2.0, 7 / 12.0), 5);
  // One pass of the 64 samples lasts little more than a millisecond at this pitch, so only the
  // loop can still sound after two seconds.
  EXPECT_GT(Rms(sound, sound.size() - kRate / 10, sound.size()), 0.05) << "the loop sustains";
}

struct Instrument {
  const char* name;
  S3mSample (*synthesise)();
};

TEST(SampleSynthesisTest, PitchedInstrumentsSoundMiddleCAtC4) {
  const Instrument kPitched[] = {
      {"soft lead", SynthesiseSoftLead},
      {"saw lead", SynthesiseSawLead},
      {"sine bass", SynthesiseSineBass},
      {"synth bass", SynthesiseSynthBass},
      {"pad", SynthesisePad},
      {"electric piano", SynthesiseElectricPiano},
      {"pluck", SynthesisePluck},
  };
  for (const Instrument& instrument : kPitched) {
    auto module = Load(WriteS3mModule(OneNoteSong(instrument.synthesise(), 0x40)));
    std::vector<float> sound = Render(*module, 0.6);
    // Whole-frame lags step by about 1.6 Hz here (168 gives 262.5, 169 gives 260.9). The tolerance
    // of 4 allows for that and is still far less than a semitone, about 15 Hz.
    EXPECT_NEAR(DominantFrequency(sound, 180, 400), 261.63, 4) << instrument.name;
  }
}

TEST(SampleSynthesisTest, LoopsJoinWithoutAJump) {
  const Instrument kLooped[] = {
      {"soft lead", SynthesiseSoftLead},
      {"saw lead", SynthesiseSawLead},
      {"sine bass", SynthesiseSineBass},
      {"synth bass", SynthesiseSynthBass},
      {"pad", SynthesisePad},
  };
  for (const Instrument& instrument : kLooped) {
    S3mSample sample = instrument.synthesise();
    ASSERT_TRUE(sample.looped) << instrument.name;
    ASSERT_LT(sample.loopStart, sample.loopEnd) << instrument.name;
    // loopEnd is one past the last sample played, so the loop must run to the very end of the
    // data.
    ASSERT_EQ(sample.loopEnd, sample.pcm.size()) << instrument.name;
    int largestStep = 0;
    for (size_t i = sample.loopStart + 1; i < sample.loopEnd; ++i) {
      largestStep = std::max(largestStep, std::abs(sample.pcm[i] - sample.pcm[i - 1]));
    }
    // At the seam the last sample is followed by the one at loopStart. A step no larger than those
    // inside the loop is not heard as a click.
    int seam = std::abs(sample.pcm[sample.loopStart] - sample.pcm[sample.loopEnd - 1]);
    EXPECT_LE(seam, largestStep) << instrument.name;
  }
}

}  // namespace
