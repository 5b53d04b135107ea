// "Night lights": D minor at 100 beats a minute in half time, a glass
// bell with two echoes over a slow string pad and a deep bass; a soft
// lead and a heartbeat of kick and hat join in the second half. Chords
// change every two bars: i-VI, III-VII, iv-VI, i-V.
#include "tools/make_music/arrangement.h"
#include "tools/make_music/compositions.h"
#include "tools/make_music/sample_synthesis.h"

namespace {

enum Instrument : uint8_t { kBell = 1, kPad, kBass, kLead, kKick, kHat };
enum Channel { kTune, kFirstEcho, kSecondEcho, kPadVoices, kBassLine = 6, kKicks, kHats, kCounter };

struct Section {
  const char* chords;
  const char* tune;     // nullptr: the bell plays broken chords
  const char* counter;  // nullptr: no counter line
};

const Section kSections[] = {
    {"Dm Bb", nullptr, nullptr},
    {"F C", nullptr, nullptr},
    {"Dm Bb", "A5:8 F5:4 D5:4 | E5:8 F5:8 | D6:8 C6:4 Bb5:4 | F5:16", nullptr},
    {"F C", "C6:8 A5:4 F5:4 | G5:8 A5:8 | G5:8 E5:4 C5:4 | E5:8 G5:8", nullptr},
    {"Gm Bb", "D6:8 Bb5:4 G5:4 | A5:8 Bb5:8 | F6:8 D6:4 Bb5:4 | C6:16",
     "Bb4:16 | A4:16 | D5:16 | C5:16"},
    {"Dm A", "F5:8 A5:4 D6:4 | E6:8 D6:8 | C#6:8 E6:4 A5:4 | A5:8 r:8",
     "A4:16 | _:8 F4:8 | E4:16 | _:8 C#5:8"},
};

S3mPattern Arrange(const Section& section) {
  S3mPattern pattern;
  WritePad(pattern, kPadVoices, 3, Voice{kPad, 19}, section.chords, 62);
  if (section.tune != nullptr) {
    WriteLine(pattern, kTune, Voice{kBell, 52}, section.tune);
  } else {
    WriteArpeggio(pattern, kTune, Voice{kBell, 36}, section.chords,
                  "0.......2.......1.......3.......", 69);
  }
  WriteEcho(pattern, kTune, kFirstEcho, 6, 45);
  WriteEcho(pattern, kTune, kSecondEcho, 12, 22);
  bool pulse = section.counter != nullptr;
  WriteBass(pattern, kBassLine, Voice{kBass, 30}, section.chords,
            pulse ? "R...............F..............." : "R...............................", 38);
  if (pulse) {
    WriteLine(pattern, kCounter, Voice{kLead, 20, 0x32, 6}, section.counter);
    WriteHits(pattern, kKicks, "x.........x.....", {{'x', kKick, 34}});
    WriteHits(pattern, kHats, "....o.......o..o", {{'o', kHat, 18}});
  }
  return pattern;
}

}  // namespace

S3mSong ComposeAtmosphericPiece() {
  S3mSong song;
  song.title = "Ejszakai fenyek";
  song.initialSpeed = 6;
  song.initialTempo = 100;
  song.mixVolume = 72;
  song.channelPanning = {7, 3, 12, 4, 8, 11, 7, 7, 9, 5};
  song.samples = {SynthesiseBell(),     SynthesisePad(),  SynthesiseSineBass(),
                  SynthesiseSoftLead(), SynthesiseKick(), SynthesiseClosedHat()};
  for (const Section& section : kSections) song.patterns.push_back(Arrange(section));
  song.orders = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5};
  return song;
}
