// How often each byte turns up in the magazine's plain article texts, so
// that a search filters on the rarest bytes of its text first.
#pragma once

#include <cstdint>

// About how many in 10,000 bytes of an article are this byte: Hungarian
// prose with its line prefixes, commands and line ends; 0 for a rare byte.
uint16_t ByteCommonness(uint8_t plainByte);
