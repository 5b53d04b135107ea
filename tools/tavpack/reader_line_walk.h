// The reader's own line walker (article/line_walker.h) applied to a line of
// an article being built, so that the builder sees its links, pictures and
// characters exactly as the reader draws them. The walker reads the
// reader's current text and LineTable; for one walk these hold the line
// with the few bytes around it that the walker looks at, and afterwards
// they are given back as they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "article/line_walker.h"
#include "article/text_window.h"

// The walker reads up to this many bytes before and after a line (the
// trailer test before its end, command digits and the prefix of an empty
// line behind it).
constexpr size_t kWalkContextBytes = 8;
// The longest line that can be walked: with its CR LF and the bytes around
// it, it must lie within the reader's text window.
constexpr size_t kMostWalkedLineBytes = kTextWindowBytes - 1 - 2 * kWalkContextBytes - 2;

// Walks the displayed line text[start, start + length) (without its CR LF)
// of a stored article text, placed as placement, continuing page.
LineWalkError WalkArticleLine(std::span<const uint8_t> text, size_t start, size_t length,
                              const LinePlacement& placement, PageWalk& page, LineWalk& walk);
