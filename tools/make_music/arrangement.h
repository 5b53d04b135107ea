// Writing music into patterns from compact text: melodic lines, chords
// voiced for pads and broken chords, bass and drum rhythms, echoes. The
// texts are the compositions' own data; a malformed one ends the program
// with a message naming it.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "tools/make_music/s3m_writer.h"

// Pitches count semitones; 60 is middle C, the module's note C-4.
constexpr int kMiddleCPitch = 60;

// How a part is played: its instrument and volume, and an optional
// vibrato (the info byte of effect H) on the rows of a held note from
// vibratoAfter rows after its start.
struct Voice {
  uint8_t instrument = 1;
  uint8_t volume = 64;
  uint8_t vibrato = 0;
  int vibratoAfter = 4;
};

// A chord from its symbol: a root (C, F#, Bb ...), then nothing (major),
// "m", "7", "m7", "maj7", "sus2", "sus4" or "add9", and an optional bass
// note after a slash ("C/E"). Tones are semitones above the root.
struct Chord {
  int root = 0;
  std::vector<int> tones;
  int bass = 0;
};
Chord ParseChord(std::string_view symbol);

// A melodic line of exactly 64 rows on one channel. Tokens, separated by
// spaces:
//   E5:4     the note E in octave 5 (also F#5, Bb4 ...), held for 4 rows
//   E5:4@40  the same at volume 40 instead of the voice's volume
//   r:2      a rest of 2 rows; the sound is cut at its start
//   _:2      2 more rows of whatever sounds
//   |        a bar line, which must fall on a multiple of 16 rows
// A token without a length takes the length of the one before.
void WriteLine(S3mPattern& pattern, int channel, const Voice& voice, std::string_view line);

// The chords of a pattern ("C Am F G") share its 64 rows evenly. A pad
// holds each chord on `voices` channels from firstChannel, voiced in
// close position around the pitch `centre`; when a chord has more tones
// than voices its fifth is left out.
void WritePad(S3mPattern& pattern, int firstChannel, int voices, const Voice& voice,
              std::string_view chords, int centre);

// A bass rhythm, one character per row, repeated from the start of each
// chord: R the bass note (the root, or the note after the slash) in the
// octave from `lowest` up, O that note an octave up, F its fifth, T the
// chord's third above it, ^ cut, . nothing.
void WriteBass(S3mPattern& pattern, int channel, const Voice& voice, std::string_view chords,
               std::string_view rhythm, int lowest);

// A broken chord figure, one character per row, repeated from the start of
// each chord: digit k is the k-th tone upward of the chord voiced around
// `centre` (counting on into the next octaves), ^ cut, . nothing.
void WriteArpeggio(S3mPattern& pattern, int channel, const Voice& voice, std::string_view chords,
                   std::string_view figure, int centre);

// Drum hits, one character per row ('.' nothing; spaces and '|' are only
// for reading), the text repeated to fill 64 rows; each symbol names an
// instrument and a volume.
struct Hit {
  char symbol;
  uint8_t instrument;
  uint8_t volume;
};
void WriteHits(S3mPattern& pattern, int channel, std::string_view hits,
               std::initializer_list<Hit> kit);

// A quieter copy of channel `from` on channel `to`, delayRows later; what
// would fall past the pattern's end is left out.
void WriteEcho(S3mPattern& pattern, int from, int to, int delayRows, int volumePercent);
