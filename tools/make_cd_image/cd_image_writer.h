// Writes a test disc: a cue sheet and the bin it names, one file holding
// every track back to back, each track starting at INDEX 01.
#pragma once

#include <filesystem>
#include <string>

enum class CdImageDamage { None, MissingBin, ShortBin, BadCue };

struct CdImagePlan {
  std::filesystem::path cuePath;  // the bin lies beside it, with the extension .bin
  int tracks = 1;
  bool dataLast = false;  // the last track holds data, not audio
  CdImageDamage damage = CdImageDamage::None;
};

// False, with why, when a file cannot be written.
bool WriteCdImage(const CdImagePlan& plan, std::string& error);
