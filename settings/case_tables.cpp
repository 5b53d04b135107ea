#include "settings/case_tables.h"

#include <utility>

namespace {

// The accented pairs (lower, upper) that both tables map.
constexpr std::pair<uint8_t, uint8_t> kAccentPairs[] = {
    {0xA0, 0x8F},  // á Á
    {0x82, 0x90},  // é É
    {0xA1, 0x8D},  // í Í
    {0xA2, 0x95},  // ó Ó
    {0x94, 0x99},  // ö Ö
    {0x81, 0x9A},  // ü Ü
};
// Upper-cased only: ő to Ő and ű to Ű have no way back.
constexpr std::pair<uint8_t, uint8_t> kUpperOnlyPairs[] = {
    {0x93, 0xA7},  // ő Ő
    {0x96, 0x98},  // ű Ű
};

constexpr std::array<uint8_t, 256> IdentityTable() {
  std::array<uint8_t, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  return table;
}

constexpr std::array<uint8_t, 256> MakeUpperTable() {
  std::array<uint8_t, 256> table = IdentityTable();
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<uint8_t>(c - 'a' + 'A');
  for (auto [lower, upper] : kAccentPairs) table[lower] = upper;
  for (auto [lower, upper] : kUpperOnlyPairs) table[lower] = upper;
  return table;
}

constexpr std::array<uint8_t, 256> MakeLowerTable() {
  std::array<uint8_t, 256> table = IdentityTable();
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<uint8_t>(c - 'A' + 'a');
  for (auto [lower, upper] : kAccentPairs) table[upper] = lower;
  return table;
}

std::string MapThrough(const std::array<uint8_t, 256>& table, std::string text) {
  for (char& c : text) c = static_cast<char>(table[static_cast<uint8_t>(c)]);
  return text;
}

std::array<uint8_t, 256> upperTable = MakeUpperTable();
std::array<uint8_t, 256> lowerTable = MakeLowerTable();

}  // namespace

const std::array<uint8_t, 256>& UpperTable = upperTable;
const std::array<uint8_t, 256>& LowerTable = lowerTable;

void BuildCaseTables() {
  upperTable = MakeUpperTable();
  lowerTable = MakeLowerTable();
}

std::string UpperCase(std::string text) { return MapThrough(UpperTable, std::move(text)); }
std::string LowerCase(std::string text) { return MapThrough(LowerTable, std::move(text)); }
