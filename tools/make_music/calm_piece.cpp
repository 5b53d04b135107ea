// "Afternoon sunshine": C major at 100 beats a minute, an electric piano
// tune with its echo over broken chords, a string pad, a round bass and
// light drums. Chords move a bar at a time around I-vi-IV-V.
#include "tools/make_music/arrangement.h"
#include "tools/make_music/compositions.h"
#include "tools/make_music/sample_synthesis.h"

namespace {

// Builds the calm song from a table: each kSections row becomes one 64-row pattern through
// Arrange, and song.orders then picks patterns by their index in that table. Instrument values are
// positions in song.samples counted from 1, so the enum and the sample list must keep the same
// order.
enum Instrument : uint8_t { kPiano = 1, kBass, kPad, kKick, kSnare, kHat };
// The pad takes three channels, 3 to 5, which is why the bass is set to 6. Each channel also needs
// an entry in channelPanning, as the writer leaves out cells beyond that list.
enum Channel { kTune, kTuneEcho, kBroken, kPadVoices, kBassLine = 6, kKicks, kSnares, kHats };

enum class Drums { kNone, kLight, kFull };

struct Section {
  const char* chords;
  const char* tune;  // nullptr: no tune
  Drums drums;
  uint8_t tuneVolume;
};

const Section kSections[] = {
    {"C Am F G", nullptr, Drums::kNone, 0},
    {"C Am F G", "E5:4 G5:4 G5:6 A5:2 | G5:4 E5:4 C5:8 | D5:4 E5:4 F5:4 A5:4 | G5:8 F5:4 D5:4",
     Drums::kLight, 52},
    {"F G Em Am", "A5:4 C6:4 A5:6 G5:2 | G5:4 F5:4 D5:8 | E5:4 G5:4 B5:6 A5:2 | A5:12 r:4",
     Drums::kLight, 52},
    {"Am F C G", "C6:6 B5:2 A5:4 E5:4 | F5:6 G5:2 A5:8 | G5:6 E5:2 C5:4 E5:4 | D5:12 r:4",
     Drums::kFull, 56},
    {"Dm7 G Em Am", "F5:4 A5:4 C6:6 A5:2 | B5:4 A5:4 G5:8 | G5:4 B5:4 E6:6 D6:2 | C6:8 B5:4 A5:4",
     Drums::kFull, 56},
    {"F G C G", "A5:8 G5:8 | D5:16 | E5:8 G5:8 | D5:12 r:4", Drums::kNone, 38},
};

S3mPattern Arrange(const Section& section) {
  S3mPattern pattern;
  WritePad(pattern, kPadVoices, 3, Voice{kPad, 13}, section.chords, 64);
  WriteArpeggio(pattern, kBroken, Voice{kPiano, 16}, section.chords, "0.1.2.3.2.1.0.1.", 60);
  WriteBass(pattern, kBassLine, Voice{kBass, 32}, section.chords, "R.......R...F...", 36);
  if (section.tune != nullptr) {
    WriteLine(pattern, kTune, Voice{kPiano, section.tuneVolume}, section.tune);
    // The echo is given channel numbers and no text, so the tune has to be in the pattern first.
    WriteEcho(pattern, kTune, kTuneEcho, 3, 45);
  }
  if (section.drums != Drums::kNone) {
    bool full = section.drums == Drums::kFull;
    WriteHits(pattern, kKicks, full ? "x.......x.x....." : "x.......x.......", {{'x', kKick, 44}});
    // The cast is needed because an int chosen at run time may not narrow inside braces.
    WriteHits(pattern, kSnares, "....x.......x...", {{'x', kSnare, uint8_t(full ? 34 : 28)}});
    WriteHits(pattern, kHats, full ? "x.oox.oox.oox.oo" : "x.o.x.o.x.o.x.o.",
              {{'x', kHat, 30}, {'o', kHat, 17}});
  }
  return pattern;
}

}  // namespace

S3mSong ComposeCalmPiece() {
  S3mSong song;
  song.title = "Delutani napfeny";
  song.initialSpeed = 6;
  song.initialTempo = 100;
  song.mixVolume = 64;
  song.channelPanning = {5, 10, 9, 3, 7, 12, 7, 7, 8, 10};
  song.samples = {SynthesiseElectricPiano(), SynthesiseSineBass(), SynthesisePad(),
                  SynthesiseKick(),          SynthesiseSnare(),    SynthesiseClosedHat()};
  for (const Section& section : kSections) song.patterns.push_back(Arrange(section));
  // Eight patterns of 64 rows, at 6 ticks of 25 ms a row, last 76.8 seconds.
  song.orders = {0, 1, 2, 3, 4, 1, 2, 5};
  return song;
}
