// The code page of the magazine's texts, code page 437 with the Hungarian
// letters at the bytes of the glyphs they displace, and UTF-8, in which the
// host shows them: the one table and the one codec that the text console,
// the names of saved files and the issue builder share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Which glyphs bytes 0x80 and 0x9E stand for: in the reader's fonts the
// low double quote „ and a dash that joins its neighbours (U+2013); in the
// text console's font, code page 437's own Ç and ₧.
enum class Glyphs : uint8_t { Text, Console };

// The character byte b shows (below 0x20 and at 0x7F the console's symbols).
char32_t CharacterOf(uint8_t byte, Glyphs glyphs);
// The byte from 0x80 on that shows c; false when none does.
bool UpperByteOf(char32_t c, Glyphs glyphs, uint8_t& byte);

// Appends c (up to U+10FFFF) in UTF-8.
void AppendUtf8(std::string& out, char32_t c);
// The character encoded at text[at] and the bytes it takes; false for a
// sequence that is not UTF-8 (cut short, overlong, a surrogate, beyond
// U+10FFFF, a stray continuation byte).
bool DecodeUtf8(std::string_view text, size_t at, char32_t& c, size_t& length);

// Code-page bytes as the console shows them, in UTF-8 (byte 0 a blank), and
// UTF-8 back to those bytes ('?' for a character the code page lacks and
// for every byte that is not UTF-8).
std::string Cp437ToUtf8(std::string_view bytes);
std::string Utf8ToCp437(std::string_view text);

}  // namespace platform
