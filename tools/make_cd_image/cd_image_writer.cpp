/*
 * Turns a plan into a cue sheet and a bin whose track order and lengths agree. CueSheet adds up
 * TrackSectors for the start times, while TrackBytes yields the matching bytes for each track in
 * turn. The kinds of damage are applied at the end of each product, after it has been built whole,
 * or by leaving the bin out.
 */
#include "tools/make_cd_image/cd_image_writer.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/make_cd_image/cd_image_layout.h"

namespace {

// On a disc of one track dataLast has no effect: that track stays audio.
bool IsDataTrack(const CdImagePlan& plan, int track) {
  return plan.dataLast && track == plan.tracks && track > 1;
}

// The track's bytes as the bin stores them: samples little-endian.
std::vector<uint8_t> TrackBytes(const CdImagePlan& plan, int track) {
  if (IsDataTrack(plan, track)) return DataTrackBytes(track);
  const std::vector<int16_t> samples = TrackSamples(track);
  std::vector<uint8_t> bytes(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    bytes[2 * i] = uint8_t(uint16_t(samples[i]) & 0xFF);
    bytes[2 * i + 1] = uint8_t(uint16_t(samples[i]) >> 8);
  }
  return bytes;
}

// 109 sectors become 00:01:34, one second and 34 sectors over.
std::string Msf(int sectors) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", sectors / (60 * kCdSectorsPerSecond),
                sectors / kCdSectorsPerSecond % 60, sectors % kCdSectorsPerSecond);
  return text;
}

std::string CueSheet(const CdImagePlan& plan, const std::string& binName) {
  std::ostringstream cue;
  cue << "FILE \"" << binName << "\" BINARY\n";
  int start = 0;
  for (int track = 1; track <= plan.tracks; ++track) {
    cue << "  TRACK " << (track < 10 ? "0" : "") << track
        << (IsDataTrack(plan, track) ? " MODE1/2352\n" : " AUDIO\n");
    cue << "    INDEX 01 " << Msf(start) << "\n";
    start += TrackSectors(track);
  }
  // The text ends in a time such as 00:01:34 and a newline; without its last six characters it
  // ends in "00:".
  std::string text = cue.str();
  // Cut in the middle of the last index's time.
  if (plan.damage == CdImageDamage::BadCue) text.resize(text.size() - 6);
  return text;
}

bool WriteFile(const std::filesystem::path& path, const void* bytes, size_t count,
               std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(bytes), std::streamsize(count));
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // then.
  out.close();
  if (!out) error = "cannot write " + path.string();
  return bool(out);
}

}  // namespace

bool WriteCdImage(const CdImagePlan& plan, std::string& error) {
  // Tested before any file is touched, because the cut further down reads the length of the track
  // before the last.
  if (plan.damage == CdImageDamage::ShortBin && plan.tracks < 2) {
    error = "a bin shorter than its cue needs two tracks or more";
    return false;
  }
  std::filesystem::path binPath = plan.cuePath;
  binPath.replace_extension(".bin");
  std::error_code made;
  if (plan.cuePath.has_parent_path())
    std::filesystem::create_directories(plan.cuePath.parent_path(), made);
  const std::string cue = CueSheet(plan, binPath.filename().string());
  if (!WriteFile(plan.cuePath, cue.data(), cue.size(), error)) return false;
  // Removes a bin left by an earlier run, which would otherwise defeat MissingBin.
  std::filesystem::remove(binPath, made);
  if (plan.damage == CdImageDamage::MissingBin) return true;
  std::vector<uint8_t> bin;
  for (int track = 1; track <= plan.tracks; ++track) {
    const std::vector<uint8_t> bytes = TrackBytes(plan, track);
    bin.insert(bin.end(), bytes.begin(), bytes.end());
  }
  if (plan.damage == CdImageDamage::ShortBin) {
    // With two tracks of 109 and 143 sectors, 143 + 54 are dropped and 55 remain, ending inside
    // track 1.
    const int last = plan.tracks;
    bin.resize(bin.size() -
               size_t(TrackSectors(last) + TrackSectors(last - 1) / 2) * kCdSectorBytes);
  }
  return WriteFile(binPath, bin.data(), bin.size(), error);
}
