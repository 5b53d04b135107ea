// Lays out an S3M module: a 96-byte header ("SCRM" at offset 44), the
// order list, 16-bit parapointers (offset / 16) to the instruments and
// patterns, the channel panning table, then the parts they point at.
#include "tools/make_music/s3m_writer.h"

#include <algorithm>

namespace {

// Turns a song into the bytes of an S3M file by growing one buffer from front to back.
// WriteS3mModule reserves the pointer tables, then fills each slot as BeginPart places the part it
// refers to. Instrument headers take two steps: their room is set aside before the patterns, and
// WriteInstrument fills it once the position of the sample data is known. Positions are kept as
// offsets, since growing the buffer may move it. The Put helpers overwrite bytes that must already
// exist.
constexpr size_t kHeaderBytes = 0x60;
constexpr size_t kInstrumentBytes = 0x50;
constexpr uint8_t kEndOfSong = 255;
constexpr uint8_t kUnusedChannel = 255;
constexpr uint8_t kPanningTableFollows = 252;
constexpr uint16_t kTrackerVersion = 0x1320;
constexpr uint16_t kUnsignedSamples = 2;
constexpr uint8_t kSampleLooped = 1;
constexpr uint8_t kSample16Bit = 4;

void Put8(std::vector<uint8_t>& out, size_t at, uint8_t value) { out[at] = value; }
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  out[at] = uint8_t(value);
  out[at + 1] = uint8_t(value >> 8);
}
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  Put16(out, at, value & 0xFFFF);
  Put16(out, at + 2, value >> 16);
}
// Growing the buffer fills it with zeros, so the untouched bytes after the text end it: a
// 30-character title in a 28-byte field keeps 27.
void PutText(std::vector<uint8_t>& out, size_t at, const std::string& text, size_t field) {
  size_t kept = std::min(text.size(), field - 1);  // always zero-terminated
  std::copy_n(text.begin(), kept, out.begin() + at);
}

// Rounds up, so 97 bytes become 112 while 96 stay 96.
void AlignTo16(std::vector<uint8_t>& out) { out.resize((out.size() + 15) / 16 * 16); }

// Starts a part on the next paragraph and answers its parapointer.
uint32_t BeginPart(std::vector<uint8_t>& out) {
  AlignTo16(out);
  return uint32_t(out.size() / 16);
}

// The info byte is not looked at, so an info value without a command is not written.
bool IsEmpty(const S3mCell& cell) {
  return cell.note == kS3mNoNote && cell.instrument == 0 && cell.volume == kS3mNoVolume &&
         cell.command == 0;
}

// 64 rows; each cell written is a flag byte (channel, and which of
// note+instrument, volume, effect follow) and its fields; 0 ends a row.
std::vector<uint8_t> PackPattern(const S3mPattern& pattern, size_t channels) {
  std::vector<uint8_t> packed;
  for (const auto& row : pattern.rows) {
    for (size_t channel = 0; channel < channels; ++channel) {
      const S3mCell& cell = row[channel];
      // An empty cell must be skipped: on channel 0 its flag byte would be 0 and end the row
      // early.
      if (IsEmpty(cell)) continue;
      bool noteOrInstrument = cell.note != kS3mNoNote || cell.instrument != 0;
      bool volume = cell.volume != kS3mNoVolume;
      bool effect = cell.command != 0;
      // A note with a volume on channel 3 gives 0x63 (3 + 0x20 + 0x40), followed by note,
      // instrument and volume.
      packed.push_back(uint8_t(channel | (noteOrInstrument ? 0x20 : 0) | (volume ? 0x40 : 0) |
                               (effect ? 0x80 : 0)));
      if (noteOrInstrument) {
        packed.push_back(cell.note);
        packed.push_back(cell.instrument);
      }
      if (volume) packed.push_back(cell.volume);
      if (effect) {
        packed.push_back(cell.command);
        packed.push_back(cell.info);
      }
    }
    packed.push_back(0);
  }
  return packed;
}

// Channel types: 0-7 are the left channels, 8-15 the right ones; each
// channel takes a free slot on the side of its panning.
std::array<uint8_t, 32> ChannelSettings(const std::vector<uint8_t>& panning) {
  std::array<uint8_t, 32> settings;
  settings.fill(kUnusedChannel);
  uint8_t nextLeft = 0, nextRight = 8;
  for (size_t channel = 0; channel < panning.size() && channel < kS3mMaxChannels; ++channel) {
    // A full side spills over to the other: a ninth left-panned channel gets slot 8. With at most
    // 16 channels one side still has room.
    bool left = panning[channel] < 8 ? nextLeft < 8 : nextRight >= 16;
    settings[channel] = left ? nextLeft++ : nextRight++;
  }
  return settings;
}

void WriteInstrument(std::vector<uint8_t>& out, size_t at, const S3mSample& sample,
                     uint32_t dataParapointer) {
  Put8(out, at, 1);  // a PCM sample
  // The data pointer has 24 bits, and its high byte stands apart: 0x12345 is stored as 01 here,
  // then 45 23.
  Put8(out, at + 0x0D, uint8_t(dataParapointer >> 16));
  Put16(out, at + 0x0E, dataParapointer & 0xFFFF);
  Put32(out, at + 0x10, uint32_t(sample.pcm.size()));
  // A loop end past the data is pulled back to the sample count; if it then does not lie beyond
  // loopStart, the sample is written without a loop.
  uint32_t loopEnd = std::min<uint32_t>(sample.loopEnd, uint32_t(sample.pcm.size()));
  bool looped = sample.looped && sample.loopStart < loopEnd;
  Put32(out, at + 0x14, looped ? sample.loopStart : 0);
  Put32(out, at + 0x18, looped ? loopEnd : 0);
  Put8(out, at + 0x1C, std::min<uint8_t>(sample.volume, 64));
  Put8(out, at + 0x1F, uint8_t((looped ? kSampleLooped : 0) | kSample16Bit));
  Put32(out, at + 0x20, sample.middleCRate);
  PutText(out, at + 0x30, sample.name, 28);
  std::copy_n("SCRS", 4, out.begin() + at + 0x4C);
}

}  // namespace

std::vector<uint8_t> WriteS3mModule(const S3mSong& song) {
  size_t channels = std::min<size_t>(song.channelPanning.size(), kS3mMaxChannels);
  std::vector<uint8_t> orders = song.orders;
  orders.push_back(kEndOfSong);
  // Keeps the list at an even length: eight orders and the end mark make nine, so a second mark
  // makes ten.
  if (orders.size() % 2 != 0) orders.push_back(kEndOfSong);

  std::vector<uint8_t> out(kHeaderBytes);
  PutText(out, 0, song.title, 28);
  Put8(out, 0x1C, 0x1A);
  Put8(out, 0x1D, 16);  // a Scream Tracker 3 module
  Put16(out, 0x20, uint32_t(orders.size()));
  Put16(out, 0x22, uint32_t(song.samples.size()));
  Put16(out, 0x24, uint32_t(song.patterns.size()));
  Put16(out, 0x28, kTrackerVersion);
  Put16(out, 0x2A, kUnsignedSamples);
  std::copy_n("SCRM", 4, out.begin() + 0x2C);
  Put8(out, 0x30, std::min<uint8_t>(song.globalVolume, 64));
  Put8(out, 0x31, song.initialSpeed);
  Put8(out, 0x32, song.initialTempo);
  Put8(out, 0x33, uint8_t(0x80 | (song.mixVolume & 0x7F)));  // stereo
  Put8(out, 0x35, kPanningTableFollows);
  std::array<uint8_t, 32> settings = ChannelSettings(song.channelPanning);
  std::copy(settings.begin(), settings.end(), out.begin() + 0x40);

  out.insert(out.end(), orders.begin(), orders.end());
  size_t instrumentPointers = out.size();
  size_t patternPointers = instrumentPointers + 2 * song.samples.size();
  out.resize(patternPointers + 2 * song.patterns.size());
  for (size_t channel = 0; channel < 32; ++channel) {
    // 0x20 marks the entry as set, so pan 5 becomes 0x25; channels the song does not use get 0.
    uint8_t pan = channel < channels ? uint8_t(0x20 | (song.channelPanning[channel] & 0x0F)) : 0;
    out.push_back(pan);
  }

  std::vector<size_t> instrumentAt;
  for (size_t i = 0; i < song.samples.size(); ++i) {
    Put16(out, instrumentPointers + 2 * i, BeginPart(out));
    instrumentAt.push_back(out.size());
    out.resize(out.size() + kInstrumentBytes);
  }
  // Patterns go before the bulky sample data because their parapointers have only 16 bits, which
  // reach just under 1 MiB.
  for (size_t i = 0; i < song.patterns.size(); ++i) {
    Put16(out, patternPointers + 2 * i, BeginPart(out));
    std::vector<uint8_t> packed = PackPattern(song.patterns[i], channels);
    size_t at = out.size();
    out.resize(at + 2);
    // The stored length counts its own two bytes: 64 empty rows pack to 64 zeros and give 66.
    Put16(out, at, uint32_t(packed.size() + 2));
    out.insert(out.end(), packed.begin(), packed.end());
  }
  for (size_t i = 0; i < song.samples.size(); ++i) {
    const S3mSample& sample = song.samples[i];
    WriteInstrument(out, instrumentAt[i], sample, BeginPart(out));
    for (int16_t value : sample.pcm) {
      // Shifts the signed range up to match kUnsignedSamples in the header: -32768 becomes 0, 0
      // becomes 32768 and 32767 becomes 65535.
      uint16_t stored = uint16_t(value + 32768);
      out.push_back(uint8_t(stored));
      out.push_back(uint8_t(stored >> 8));
    }
  }
  AlignTo16(out);
  return out;
}
