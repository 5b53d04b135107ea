#include "search/byte_commonness.h"

#include <array>
#include <utility>

namespace {

// Counted over the demo issue's articles, rounded; the letters of both
// cases, the digits of the justification prefixes (one 0x9D and six
// digits a line), the command byte with its colour letters, CR LF.
constexpr std::pair<uint8_t, uint16_t> kCommonBytes[] = {
    {' ', 1400}, {'e', 700},  {'a', 600}, {'t', 560},  {'l', 410},  {'s', 380},  {'n', 360},
    {'k', 330},  {'r', 300},  {'i', 290}, {'o', 280},  {'z', 260},  {'g', 240},  {'m', 220},
    {0xA0, 220}, {0x82, 210}, {'0', 200}, {'\r', 150}, {'\n', 150}, {0x9D, 130}, {'y', 170},
    {'b', 160},  {',', 140},  {'d', 130}, {'v', 120},  {'p', 110},  {'.', 110},  {'1', 100},
    {'j', 95},   {'h', 95},   {0xA2, 70}, {'f', 70},   {'u', 65},   {'c', 60},   {0x94, 60},
    {'2', 50},   {'A', 50},   {'3', 45},  {0xA1, 40},  {0x7F, 40},  {'N', 35},   {0x81, 30},
    {0x93, 30},  {'4', 25},   {'5', 25},  {'6', 25},   {'7', 20},   {'8', 20},   {'9', 20},
    {'-', 20},   {':', 20},   {0xA3, 20}, {'F', 20},   {'E', 16},   {'B', 16},   {'T', 15},
    {'Y', 15},   {'G', 15},   {'M', 14},  {'H', 11},   {0x96, 10},  {'V', 9},    {'S', 8},
    {'J', 8},    {'Z', 8},    {'D', 7},   {'P', 7},    {'K', 7},    {'x', 7},    {'I', 6},
    {'!', 6},    {';', 6},    {'R', 5},   {'O', 5},    {'C', 5},    {'L', 4},    {'(', 4},
    {')', 4},
};

constexpr std::array<uint16_t, 256> MakeCommonness() {
  std::array<uint16_t, 256> table{};
  for (auto [byte, count] : kCommonBytes) table[byte] = count;
  return table;
}

constexpr std::array<uint16_t, 256> kCommonness = MakeCommonness();

}  // namespace

uint16_t ByteCommonness(uint8_t plainByte) { return kCommonness[plainByte]; }
