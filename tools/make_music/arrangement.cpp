// The text notations of the compositions turned into pattern cells.
#include "tools/make_music/arrangement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void FailComposition(std::string_view what, std::string_view text) {
  // The lengths are passed along because a string_view need not end in a zero byte.
  std::fprintf(stderr, "make_music: %.*s: \"%.*s\"\n", int(what.size()), what.data(),
               int(text.size()), text.data());
  std::abort();
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // find answers npos for the last word; min turns that into the end of the text.
    size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// The characters of a rhythm text that stand for rows.
std::string RowSymbols(std::string_view text) {
  std::string rows;
  for (char symbol : text) {
    if (symbol != ' ' && symbol != '|') rows += symbol;
  }
  if (rows.empty()) FailComposition("empty rhythm", text);
  return rows;
}

int ParseNumber(std::string_view digits, std::string_view token) {
  // Three digits at most keep the value below 1000. An empty text fails too, so a note without an
  // octave ends the program here.
  if (digits.empty() || digits.size() > 3) FailComposition("bad number", token);
  int value = 0;
  for (char digit : digits) {
    if (digit < '0' || digit > '9') FailComposition("bad number", token);
    value = value * 10 + (digit - '0');
  }
  return value;
}

// The pitch class of a note letter with its accidental; `used` answers
// how many characters it took.
int ParsePitchClass(std::string_view text, size_t& used, std::string_view token) {
  static constexpr int kLetterClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text[0] < 'A' || text[0] > 'G') FailComposition("bad note", token);
  int pitchClass = kLetterClass[text[0] - 'A'];
  used = 1;
  if (text.size() > 1 && text[1] == '#') pitchClass += 1, used = 2;
  // A flat is eleven semitones up, which modulo 12 is one down, so the sum never goes negative: Bb
  // is 11 + 11 = 22, class 10.
  if (text.size() > 1 && text[1] == 'b') pitchClass += 11, used = 2;
  return pitchClass % 12;
}

// Packs the octave into the high four bits and the semitone into the low four: pitch 60 gives
// octave 4, semitone 0, so 0x40. Pitches 12 to 107 are accepted.
uint8_t ModuleNote(int pitch) {
  int octave = pitch / 12 - 1;
  if (pitch < 0 || octave < 0 || octave > 7) {
    FailComposition("pitch out of range", std::to_string(pitch));
  }
  return uint8_t(octave << 4 | pitch % 12);
}

void PutNote(S3mPattern& pattern, int row, int channel, int pitch, const Voice& voice,
             uint8_t volume) {
  S3mCell& cell = pattern.rows[row][channel];
  // A cut also fills the note field, so a note and a cut cannot share a cell either. An effect
  // written into the cell earlier does not count.
  if (cell.note != kS3mNoNote) FailComposition("two notes in one cell", std::to_string(row));
  cell.note = ModuleNote(pitch);
  cell.instrument = voice.instrument;
  cell.volume = volume;
}

void PutCut(S3mPattern& pattern, int row, int channel) {
  S3mCell& cell = pattern.rows[row][channel];
  if (cell.note != kS3mNoNote) FailComposition("two notes in one cell", std::to_string(row));
  cell.note = kS3mNoteCut;
}

std::vector<Chord> ParseChords(std::string_view symbols) {
  std::vector<Chord> chords;
  for (std::string_view symbol : SplitWords(symbols)) chords.push_back(ParseChord(symbol));
  // The count must divide 64: 1, 2, 4 and so on pass, three chords do not. The test for none comes
  // first, as the remainder would otherwise divide by zero.
  if (chords.empty() || kS3mRowsPerPattern % chords.size() != 0) {
    FailComposition("chords must share 64 rows evenly", symbols);
  }
  return chords;
}

// The chord's pitch classes, at most `count` of them, the fifth left out
// first.
std::vector<int> PitchClasses(const Chord& chord, size_t count) {
  // C7 for three voices loses tone 7 and keeps 0, 4 and 10. If dropping the fifth is not enough,
  // the resize takes tones off the end; it never adds any.
  std::vector<int> tones = chord.tones;
  if (tones.size() > count) {
    auto fifth = std::find(tones.begin(), tones.end(), 7);
    if (fifth != tones.end()) tones.erase(fifth);
  }
  tones.resize(std::min(tones.size(), count));
  std::vector<int> classes;
  for (int tone : tones) classes.push_back((chord.root + tone) % 12);
  return classes;
}

// Close position: the classes stacked upward from one of them, the
// inversion and octave whose average lies nearest to centre (the lower one
// on a tie). The answer is sorted upward.
std::vector<int> Voicing(const std::vector<int>& classes, int centre) {
  // For C major around 60 the candidates start at 48, 52, 55 and 60. The one from 55 is 55, 60, 64
  // with average 59.67, the nearest, so it wins.
  std::vector<int> best;
  double bestDistance = 1e9;
  for (int lowest = centre - 12; lowest <= centre; ++lowest) {
    auto first = std::find(classes.begin(), classes.end(), lowest % 12);
    if (first == classes.end()) continue;
    std::vector<int> pitches = {lowest};
    for (size_t k = 1; k < classes.size(); ++k) {
      // Goes on through the classes in the chord's own order, wrapping round at the end, and each
      // pitch is the next one above the previous that has the wanted class.
      int pitchClass = classes[(first - classes.begin() + k) % classes.size()];
      int pitch = pitches.back() + 1;
      while (pitch % 12 != pitchClass) ++pitch;
      pitches.push_back(pitch);
    }
    double average = 0;
    for (int pitch : pitches) average += pitch;
    double distance = std::abs(average / pitches.size() - centre);
    // The strict comparison lets the earlier, lower candidate stand on a tie.
    if (distance < bestDistance) bestDistance = distance, best = pitches;
  }
  return best;
}

}  // namespace

Chord ParseChord(std::string_view symbol) {
  struct Quality {
    std::string_view suffix;
    std::vector<int> tones;
  };
  // WriteBass takes the second tone as the chord's third, so that place matters in every row; for
  // sus2 and sus4 it holds the 2 or the 4 instead.
  static const Quality kQualities[] = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"add9", {0, 4, 7, 14}},
  };
  Chord chord;
  size_t used = 0;
  chord.root = ParsePitchClass(symbol, used, symbol);
  chord.bass = chord.root;
  std::string_view rest = symbol.substr(used);
  size_t slash = rest.find('/');
  if (slash != std::string_view::npos) {
    size_t bassUsed = 0;
    std::string_view bass = rest.substr(slash + 1);
    chord.bass = ParsePitchClass(bass, bassUsed, symbol);
    if (bassUsed != bass.size()) FailComposition("bad bass note", symbol);
    rest = rest.substr(0, slash);
  }
  for (const Quality& quality : kQualities) {
    // The whole suffix must match, so the order of the table does not matter. A suffix that
    // matches nothing leaves the tones empty, which is caught below.
    if (quality.suffix == rest) chord.tones = quality.tones;
  }
  if (chord.tones.empty()) FailComposition("unknown chord", symbol);
  return chord;
}

void WriteLine(S3mPattern& pattern, int channel, const Voice& voice, std::string_view line) {
  int row = 0;
  // Declared outside the loop so that a length carries over to later tokens; the volume starts
  // afresh from the voice at each token.
  int length = 1;
  for (std::string_view token : SplitWords(line)) {
    if (token == "|") {
      if (row % 16 != 0) FailComposition("bar line off the beat", line);
      continue;
    }
    std::string_view body = token;
    uint8_t volume = voice.volume;
    // The volume is split off before the length because it stands last: "E5:4@40" first yields 40
    // and "E5:4", then 4 and "E5".
    size_t at = body.find('@');
    if (at != std::string_view::npos) {
      volume = uint8_t(std::min(ParseNumber(body.substr(at + 1), token), 64));
      body = body.substr(0, at);
    }
    size_t colon = body.find(':');
    if (colon != std::string_view::npos) {
      length = ParseNumber(body.substr(colon + 1), token);
      body = body.substr(0, colon);
    }
    // Checked before anything is written, which keeps the note and its vibrato rows inside the
    // pattern.
    if (length < 1 || row + length > kS3mRowsPerPattern) FailComposition("line not 64 rows", line);
    if (body == "r") {
      PutCut(pattern, row, channel);
    } else if (body != "_") {
      size_t used = 0;
      int pitchClass = ParsePitchClass(body, used, token);
      int octave = ParseNumber(body.substr(used), token);
      // E5 becomes 6 * 12 + 4 = 76, and C4 becomes 60.
      PutNote(pattern, row, channel, (octave + 1) * 12 + pitchClass, voice, volume);
      // With vibratoAfter at 4, a note of 8 rows gets the effect on its rows 4 to 7 and a note of
      // 4 rows gets none. Rows added by a following "_" get none either.
      for (int held = voice.vibratoAfter; voice.vibrato != 0 && held < length; ++held) {
        pattern.rows[row + held][channel].command = S3mEffect('H');
        pattern.rows[row + held][channel].info = voice.vibrato;
      }
    }
    row += length;
  }
  if (row != kS3mRowsPerPattern) FailComposition("line not 64 rows", line);
}

void WritePad(S3mPattern& pattern, int firstChannel, int voices, const Voice& voice,
              std::string_view chords, int centre) {
  std::vector<Chord> parsed = ParseChords(chords);
  int span = kS3mRowsPerPattern / int(parsed.size());
  for (size_t i = 0; i < parsed.size(); ++i) {
    // Four chords start on rows 0, 16, 32 and 48. A triad asked for on four voices fills three
    // channels, and nothing is written to the fourth.
    std::vector<int> pitches = Voicing(PitchClasses(parsed[i], voices), centre);
    for (size_t k = 0; k < pitches.size(); ++k) {
      PutNote(pattern, int(i) * span, firstChannel + int(k), pitches[k], voice, voice.volume);
    }
  }
}

void WriteBass(S3mPattern& pattern, int channel, const Voice& voice, std::string_view chords,
               std::string_view rhythm, int lowest) {
  std::vector<Chord> parsed = ParseChords(chords);
  std::string rows = RowSymbols(rhythm);
  int span = kS3mRowsPerPattern / int(parsed.size());
  for (int row = 0; row < kS3mRowsPerPattern; ++row) {
    const Chord& chord = parsed[row / span];
    // The first pitch at or above lowest that has the bass note's class. With lowest 40 and bass C
    // this is 40 + (0 - 4 + 12) % 12 = 48.
    int bass = lowest + (chord.bass - lowest % 12 + 12) % 12;
    // Measured upward from the bass note, so it stays within the octave above it. For C/E the
    // third is the bass note itself and the distance is 0.
    int third = bass + (chord.root + chord.tones[1] - chord.bass + 12) % 12;
    // The position counts from the chord's first row, so a rhythm of 6 symbols over 16 rows breaks
    // off after 4 of its third pass and starts anew with the next chord.
    char symbol = rows[(row % span) % rows.size()];
    switch (symbol) {
      case 'R': PutNote(pattern, row, channel, bass, voice, voice.volume); break;
      case 'O': PutNote(pattern, row, channel, bass + 12, voice, voice.volume); break;
      // Seven semitones above the bass note, not the root: under C/E this plays B.
      case 'F': PutNote(pattern, row, channel, bass + 7, voice, voice.volume); break;
      case 'T': PutNote(pattern, row, channel, third, voice, voice.volume); break;
      case '^': PutCut(pattern, row, channel); break;
      case '.': break;
      default: FailComposition("unknown bass symbol", rhythm);
    }
  }
}

void WriteArpeggio(S3mPattern& pattern, int channel, const Voice& voice, std::string_view chords,
                   std::string_view figure, int centre) {
  std::vector<Chord> parsed = ParseChords(chords);
  std::string rows = RowSymbols(figure);
  int span = kS3mRowsPerPattern / int(parsed.size());
  for (int row = 0; row < kS3mRowsPerPattern; ++row) {
    const Chord& chord = parsed[row / span];
    // The count equals the number of tones, so the fifth stays in, unlike in a pad with too few
    // voices.
    std::vector<int> pitches = Voicing(PitchClasses(chord, chord.tones.size()), centre);
    char symbol = rows[(row % span) % rows.size()];
    if (symbol >= '0' && symbol <= '9') {
      int k = symbol - '0';
      // For C major voiced as 55, 60, 64, digit 4 picks tone 4 % 3 = 1, which is 60, and adds one
      // octave: 72.
      int pitch = pitches[k % pitches.size()] + 12 * (k / int(pitches.size()));
      PutNote(pattern, row, channel, pitch, voice, voice.volume);
    } else if (symbol == '^') {
      PutCut(pattern, row, channel);
    } else if (symbol != '.') {
      FailComposition("unknown figure symbol", figure);
    }
  }
}

void WriteHits(S3mPattern& pattern, int channel, std::string_view hits,
               std::initializer_list<Hit> kit) {
  std::string rows = RowSymbols(hits);
  for (int row = 0; row < kS3mRowsPerPattern; ++row) {
    // There are no chords here, so the text simply repeats over the whole pattern, and '^' is no
    // cut but a symbol the kit would have to name.
    char symbol = rows[row % rows.size()];
    if (symbol == '.') continue;
    auto hit =
        std::find_if(kit.begin(), kit.end(), [symbol](const Hit& h) { return h.symbol == symbol; });
    if (hit == kit.end()) FailComposition("unknown drum symbol", hits);
    PutNote(pattern, row, channel, kMiddleCPitch, Voice{hit->instrument, hit->volume}, hit->volume);
  }
}

void WriteEcho(S3mPattern& pattern, int from, int to, int delayRows, int volumePercent) {
  // Channel `from` must be complete before this runs, since its cells are copied as they stand.
  // With delayRows 3, rows 0 to 60 land on 3 to 63, and the first three rows of `to` keep what
  // they had.
  for (int row = 0; row + delayRows < kS3mRowsPerPattern; ++row) {
    S3mCell cell = pattern.rows[row][from];
    // Cells marked as having no volume keep that mark. The division rounds down: 25 at 50 percent
    // becomes 12.
    if (cell.volume != kS3mNoVolume) cell.volume = uint8_t(cell.volume * volumePercent / 100);
    // Replaces the whole cell, empty ones included, without the check in PutNote, so anything
    // already on those rows of `to` is lost. Cuts and effects are copied as well.
    pattern.rows[row + delayRows][to] = cell;
  }
}
