// Case folding through the program's own tables, with the Hungarian
// letters of the code page. Every case-insensitive comparison of the
// program goes through UpperCase or LowerCase.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Every byte maps to itself except the letters. UpperTable leaves ú (A3h)
// alone; LowerTable leaves Ő (A7h), Ű (98h) and Ú (97h) alone, so the two
// are not exact inverses. Both hold their built contents from the start of
// the run; only BuildCaseTables writes them.
extern const std::array<uint8_t, 256>& UpperTable;
extern const std::array<uint8_t, 256>& LowerTable;

// Start-up: fills both tables.
void BuildCaseTables();

// Maps every byte of text through UpperTable or LowerTable. Callers pass
// texts of at most 255 characters; longer ones are mapped whole.
std::string UpperCase(std::string text);
std::string LowerCase(std::string text);
