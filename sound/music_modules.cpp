/*
 * Holds the modules in memory for the rest of the program. ExtractModules fills one owned buffer
 * per module from the issue file, and ModuleBytes hands out views into those buffers, so calling
 * ExtractModules again makes earlier views invalid.
 */
#include "sound/music_modules.h"

#include <algorithm>
#include <memory>
#include <new>

#include "content/content_block.h"
#include "input/disk_error_check.h"
#include "platform/files.h"
#include "sound/sound_library.h"

namespace {

constexpr int kModules = 3;
constexpr int kFirstModuleFile = 25;

struct ModuleCopy {
  std::unique_ptr<uint8_t[]> bytes;
  uint32_t length = 0;
};
ModuleCopy modules[kModules];

void ForgetModules() {
  for (ModuleCopy& module : modules) module = {};
}

// False when the copy cannot be had for want of memory.
bool ReadModule(platform::File& issue, uint16_t n) {
  IssueRange range;
  // An entry without an embedded range is no memory failure: its copy stays empty, and
  // LoadSoundModule refuses it later by name.
  if (!EmbeddedFileRange(kFirstModuleFile + n - 1, range)) return true;
  const uint32_t length = std::min(range.length, kMaxModuleBytes + 1);
  ModuleCopy& module = modules[n - 1];
  module.bytes.reset(new (std::nothrow) uint8_t[length]);
  if (!module.bytes) return false;
  // Set only once the buffer exists, so a length never stands without bytes behind it.
  module.length = length;
  DiskErrorCheck(issue.Seek(range.position));
  DiskErrorCheck(issue.ReadExact(module.bytes.get(), length));
  return true;
}

}  // namespace

// Three titles give modules 1 and 2; the third title is the "off" entry.
bool ModuleExists(uint16_t n) { return n >= 1 && n <= kModules && Header().MusicTitles.size() > n; }

int ExtractModules() {
  ForgetModules();
  platform::File issue;
  DiskErrorCheck(issue.OpenRead(platform::IssueFilePath()));
  for (uint16_t n = 1; n <= kModules; ++n) {
    if (!ModuleExists(n) || ReadModule(issue, n)) continue;
    // Reached only when memory ran out: the copies already read are dropped too, so no partial set
    // remains.
    issue.Close();
    ForgetModules();
    return kSoundOutOfMemory;
  }
  issue.Close();
  return kSoundOk;
}

std::span<const uint8_t> ModuleBytes(uint16_t n) {
  if (n < 1 || n > kModules) return {};
  return {modules[n - 1].bytes.get(), modules[n - 1].length};
}

std::string ModuleName(uint16_t n) {
  std::string name = std::to_string(n);
  if (n >= 1 && n <= Header().MusicTitles.size())
    name += " (\"" + Header().MusicTitles[n - 1] + "\")";
  return name;
}
