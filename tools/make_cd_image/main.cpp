// make_cd_image: writes a cue sheet and its bin with synthesised audio
// tracks, the discs the CD tests play.
//   make_cd_image DISC.cue TRACKS [--data-last] [--damage KIND]
// The bin is DISC.bin beside the cue. --data-last makes the last track a
// data track; --damage writes a disc that cannot be read:
//   missing-bin  the cue names a bin that is not there
//   short-bin    the bin ends inside the track before the last
//   bad-cue      the cue sheet breaks off inside a track's index
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/make_cd_image/cd_image_writer.h"

namespace {

constexpr int kMaxTracks = 99;

int Usage() {
  std::cerr << "usage: make_cd_image DISC.cue TRACKS [--data-last] "
               "[--damage missing-bin|short-bin|bad-cue]\n";
  return 2;
}

bool ParseDamage(std::string_view text, CdImageDamage& damage) {
  if (text == "missing-bin")
    damage = CdImageDamage::MissingBin;
  else if (text == "short-bin")
    damage = CdImageDamage::ShortBin;
  else if (text == "bad-cue")
    damage = CdImageDamage::BadCue;
  else
    return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  CdImagePlan plan;
  plan.cuePath = argv[1];
  char* end = nullptr;
  const long tracks = std::strtol(argv[2], &end, 10);
  if (*end != '\0' || tracks < 1 || tracks > kMaxTracks) return Usage();
  plan.tracks = int(tracks);
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--data-last") {
      plan.dataLast = true;
    } else if (arg == "--damage" && i + 1 < argc) {
      if (!ParseDamage(argv[++i], plan.damage)) return Usage();
    } else {
      return Usage();
    }
  }
  std::string error;
  if (!WriteCdImage(plan, error)) {
    std::cerr << "make_cd_image: " << error << "\n";
    return 1;
  }
  return 0;
}
