// The music modules, read from its own bytes into memory at
// start-up: module n (1 ... 3) is embedded file 24 + n and exists when the
// music menu has more than n entries (the last entry switches the music
// off). No module file is written: the issue may lie on read-only media.
#pragma once

#include <cstdint>
#include <span>
#include <string>

bool ModuleExists(uint16_t n);

// Reads every existing module. An entry larger than the sound library
// takes is read only as far as kMaxModuleBytes + 1 bytes, enough for the
// library to refuse it. Answers kSoundOk, or kSoundOutOfMemory with nothing
// kept; an IssueFile that cannot be read ends the program with the disk
// error report.
int ExtractModules();

// Module n's bytes as read (empty for a module that does not exist or has
// an empty entry).
std::span<const uint8_t> ModuleBytes(uint16_t n);
// How the sound library's messages name module n: its number and title.
std::string ModuleName(uint16_t n);
