/*
 * Maps scan codes to unshifted characters. The table is filled by its initializer, so
 * ScanCodeTable needs no earlier BuildScanCodeTable call, which builds the same contents again.
 */
#include "input/scan_code_table.h"

#include <string_view>

namespace {

// Puts the characters of text at consecutive scan codes from first on.
constexpr void PutRun(std::array<uint16_t, 256>& table, int first, std::string_view text) {
  // Without the cast a signed char above 7Fh would widen to FF80h or more.
  for (char c : text) table[first++] = static_cast<uint8_t>(c);
}

constexpr std::array<uint16_t, 256> MakeScanCodeTable() {
  std::array<uint16_t, 256> table{};
  // Comes first, so that codes no later line sets keep '?'.
  table.fill('?');
  // Twelve characters: '1' lands on 02h and '=' on 0Dh.
  PutRun(table, 0x02, "1234567890-=");
  PutRun(table, 0x0E, "\b\t");
  PutRun(table, 0x10, "qwertyuiop[]\r");
  PutRun(table, 0x1E, "asdfghjkl;'`");
  table[0x2B] = '\\';
  PutRun(table, 0x2C, "zxcvbnm,./");
  table[0x01] = 27;
  table[0x39] = ' ';
  table[0x37] = '*';  // the numeric keypad
  table[0x4A] = '-';
  table[0x4E] = '+';
  table[0x4C] = '5';
  for (int code = 0x3B; code <= 0x44; ++code) table[code] = kNoCharacter;  // F1-F10
  for (int code : {0x47, 0x48, 0x49, 0x4B, 0x4D, 0x4F, 0x50, 0x51, 0x52, 0x53})
    table[code] = kNoCharacter;
  return table;
}

std::array<uint16_t, 256> scanCodes = MakeScanCodeTable();

}  // namespace

const std::array<uint16_t, 256>& ScanCodeTable() { return scanCodes; }

void BuildScanCodeTable() { scanCodes = MakeScanCodeTable(); }
