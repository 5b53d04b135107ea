// The tables the setup program builds: case folding with the Hungarian
// letters, and the characters of the scan codes.
#include <gtest/gtest.h>

#include <string>

#include "input/scan_code_table.h"
#include "settings/case_tables.h"

namespace {

TEST(CaseTablesTest, FoldTheHungarianLettersWithTheirAsymmetries) {
  BuildCaseTables();
  // á é í ó ö ő ú ü ű, then their capitals Á É Í Ó Ö Ő Ú Ü Ű.
  const std::string lower = "\xA0\x82\xA1\xA2\x94\x93\xA3\x81\x96";
  const std::string upper = "\x8F\x90\x8D\x95\x99\xA7\x97\x9A\x98";
  EXPECT_EQ(UpperCase("abc xyz " + lower), "ABC XYZ \x8F\x90\x8D\x95\x99\xA7\xA3\x9A\x98")
      << "u with acute stays";
  EXPECT_EQ(LowerCase("ABC XYZ " + upper), "abc xyz \xA0\x82\xA1\xA2\x94\xA7\x97\x81\x98")
      << "capital o and u with double acute and capital u with acute stay";
  EXPECT_EQ(UpperCase("\x93\x96"), "\xA7\x98");
  EXPECT_EQ(LowerCase("\xA7\x98"), "\xA7\x98");
  for (int c = 0; c < 256; ++c) {
    bool letter = (c >= 'a' && c <= 'z') || lower.find(static_cast<char>(c)) != std::string::npos;
    if (!letter) {
      EXPECT_EQ(UpperTable[c], c) << c;
    }
  }
  std::string longText(300, 'q');
  EXPECT_EQ(UpperCase(longText), std::string(300, 'Q')) << "nothing is cut";
}

TEST(ScanCodeTableTest, GivesTheCharacterOfEachKey) {
  BuildScanCodeTable();
  struct Case {
    int scan;
    uint16_t character;
  } cases[] = {
      {0x02, '1'}, {0x0B, '0'}, {0x0D, '='}, {0x0E, 8},   {0x0F, 9},   {0x10, 'q'},  {0x19, 'p'},
      {0x1B, ']'}, {0x1C, 13},  {0x1E, 'a'}, {0x26, 'l'}, {0x29, '`'}, {0x2B, '\\'}, {0x2C, 'z'},
      {0x35, '/'}, {0x01, 27},  {0x39, ' '}, {0x37, '*'}, {0x4A, '-'}, {0x4E, '+'},  {0x4C, '5'},
      {0x3B, 256}, {0x44, 256}, {0x47, 256}, {0x4B, 256}, {0x4D, 256}, {0x53, 256},  {0x00, '?'},
      {0x1D, '?'}, {0x2A, '?'}, {0x57, '?'}, {0x80, '?'}, {0xFF, '?'},
  };
  for (const Case& c : cases) EXPECT_EQ(ScanCodeTable()[c.scan], c.character) << c.scan;
}

}  // namespace
