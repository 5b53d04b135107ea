// Copying bytes of the IssueFile into a file of the current directory,
// a block at a time through the work buffer: an embedded file as it is
// stored, an article's text unscrambled.
#pragma once

#include <string>

#include "content/content_block.h"

constexpr uint32_t kCopyBlockBytes = 64000;

// Creates or replaces diskName (a name on disk) with the bytes of range,
// XOR the scramble constant when unscramble is set. The TextWindow, which
// lives in the work buffer, is kept in the ExtendedStore meanwhile. A file
// error ends the program through the I/O error stop, leaving an older file
// of that name as it was.
void CopyIssueRange(const IssueRange& range, const std::string& diskName, bool unscramble);
