// "Spring momentum": G major at 132 beats a minute, a saw lead with its
// echo, plucked broken chords, a bouncing bass and four-to-the-floor
// drums; verses on I-vi-IV-V, a chorus, and a breakdown without kicks.
#include "tools/make_music/arrangement.h"
#include "tools/make_music/compositions.h"
#include "tools/make_music/sample_synthesis.h"

namespace {

// Builds the upbeat song from kSections: Arrange turns each row into one pattern, and the row's
// part decides which layers sound and how loudly. WriteDrums adds the rhythm for that part on
// three channels of its own. ComposeUpbeatPiece collects the patterns in table order, so the
// numbers in song.orders are indices into kSections. The instrument values count from 1 and must
// follow the order of song.samples.
enum Instrument : uint8_t { kLead = 1, kPluck, kBass, kPad, kKick, kSnare, kClosedHat, kOpenHat };
// kPadVoices comes last because the pad spreads over three channels, 7 to 9; a channel added after
// it must start at 10 and get its own panning entry.
enum Channel { kTune, kTuneEcho, kBroken, kBassLine, kKicks, kSnares, kHats, kPadVoices };

enum class Part { kIntro, kVerse, kChorus, kChorusEnd, kBreakdown };

struct Section {
  Part part;
  const char* chords;
  const char* tune;  // nullptr: no tune
};

const Section kSections[] = {
    {Part::kIntro, "G Em C D", nullptr},
    {Part::kVerse, "G Em C D",
     "B5:2 B5:2 D6:2 B5:2 A5:2 G5:2 A5:4 | B5:4 G5:2 E5:2 r:2 E5:2 G5:4 | "
     "E5:2 G5:2 C6:4 B5:2 A5:2 G5:4 | A5:6 F#5:2 D5:4 r:4"},
    {Part::kVerse, "G Em C D",
     "D6:2 D6:2 B5:2 G5:2 A5:2 B5:2 D6:4 | E6:4 D6:2 B5:2 r:2 B5:2 G5:4 | "
     "A5:2 G5:2 E5:4 G5:2 A5:2 C6:4 | B5:4 A5:2 G5:2 A5:8"},
    {Part::kChorus, "C D Bm Em",
     "E6:4 D6:2 C6:2 D6:4 E6:4 | F#6:4 E6:2 D6:2 A5:8 | D6:4 B5:2 F#5:2 B5:4 D6:4 | "
     "E6:8 D6:4 B5:4"},
    {Part::kChorusEnd, "Am7 D G D",
     "C6:4 B5:2 A5:2 G5:4 A5:4 | F#5:4 A5:2 D6:2 F#6:8 | G6:6 F#6:2 D6:4 B5:4 | "
     "A5:8 r:4 D5:2 F#5:2"},
    {Part::kBreakdown, "Em C G D", "B5:8 G5:8 | E6:8 C6:8 | D6:8 B5:8 | A5:16"},
};

void WriteDrums(S3mPattern& pattern, Part part) {
  if (part != Part::kBreakdown) {
    WriteHits(pattern, kKicks, "x...x...x...x...", {{'x', kKick, 48}});
  }
  switch (part) {
    case Part::kIntro:
      WriteHits(pattern, kHats, "o.x.o.x.o.x.o.x.", {{'x', kClosedHat, 32}, {'o', kClosedHat, 18}});
      break;
    case Part::kVerse:
      WriteHits(pattern, kSnares, "....x.......x...", {{'x', kSnare, 46}});
      WriteHits(pattern, kHats, "o.x.o.x.o.x.o.x.", {{'x', kClosedHat, 32}, {'o', kClosedHat, 18}});
      break;
    case Part::kChorus:
    case Part::kChorusEnd:
      // The closing chorus spells out four bars: three keep the usual beat and the fourth adds a
      // fill, with 'a' as a softer stroke that the plain chorus text does not use.
      WriteHits(pattern, kSnares,
                part == Part::kChorus ? "....x.......x..."
                                      : "....x.......x... ....x.......x... "
                                        "....x.......x... ....x.....x.xaxx",
                {{'x', kSnare, 48}, {'a', kSnare, 28}});
      // Open and closed hats share a channel, which plays one note at a time, so a closed stroke
      // cuts off the ringing open one.
      WriteHits(pattern, kHats, "o.O.o.O.o.O.o.O.", {{'O', kOpenHat, 24}, {'o', kClosedHat, 20}});
      break;
    case Part::kBreakdown:
      WriteHits(pattern, kHats, "..o...o...o...o.", {{'o', kClosedHat, 20}});
      // Three silent bars, then a roll that thickens from every second row to every row while its
      // volume climbs 14, 24, 34, leading into the verse that follows in song.orders.
      WriteHits(pattern, kSnares,
                "................ ................ ................ a.a.a.a.bbbbcccc",
                {{'a', kSnare, 14}, {'b', kSnare, 24}, {'c', kSnare, 34}});
      break;
  }
}

S3mPattern Arrange(const Section& section) {
  S3mPattern pattern;
  bool breakdown = section.part == Part::kBreakdown;
  WriteArpeggio(pattern, kBroken, Voice{kPluck, 26}, section.chords, "0.2.1.2.3.2.1.2.", 67);
  WriteBass(pattern, kBassLine, Voice{kBass, 30}, section.chords,
            breakdown ? "R..............." : "R.R.O.R.R.R.O.R.", 31);
  if (section.part != Part::kIntro && section.part != Part::kVerse) {
    WritePad(pattern, kPadVoices, 3, Voice{kPad, uint8_t(breakdown ? 18 : 12)}, section.chords, 64);
  }
  if (section.tune != nullptr) {
    Voice lead{kLead, uint8_t(breakdown ? 36 : 42), 0x42, 4};
    WriteLine(pattern, kTune, lead, section.tune);
    // Works from the tune's channel, so it must come after WriteLine.
    WriteEcho(pattern, kTune, kTuneEcho, 3, 40);
  }
  WriteDrums(pattern, section.part);
  return pattern;
}

}  // namespace

S3mSong ComposeUpbeatPiece() {
  S3mSong song;
  song.title = "Tavaszi lendulet";
  song.initialSpeed = 6;
  song.initialTempo = 132;
  song.mixVolume = 64;
  song.channelPanning = {6, 11, 4, 7, 7, 8, 10, 3, 8, 12};
  song.samples = {SynthesiseSawLead(),   SynthesisePluck(),  SynthesiseSynthBass(),
                  SynthesisePad(),       SynthesiseKick(),   SynthesiseSnare(),
                  SynthesiseClosedHat(), SynthesiseOpenHat()};
  for (const Section& section : kSections) song.patterns.push_back(Arrange(section));
  // Ten patterns of 64 rows, at 6 ticks of 2.5/132 seconds a row, last about 73 seconds. The
  // intro, 0, and the breakdown, 5, are heard once in each pass.
  song.orders = {0, 1, 2, 3, 4, 5, 1, 2, 3, 4};
  return song;
}
