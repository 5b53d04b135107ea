// The hypertext database: the labels (a name, the article it
// points into and the displayed line there), read from embedded file 20
// into the LabelTable, or an empty table for the labels of an external
// text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr uint32_t kLabelNameChars = 16;
constexpr uint32_t kExternalLabelEntries = 500;
// The embedded file that holds the database.
constexpr int kLabelDatabaseFile = 20;

// The LabelTable, 1-based: names[1 ... N]; articles and lines [1 ... N + 1]
// with the end marker 0 / 0 at entry N + 1. Entry 0 is unused. In external
// mode every array has entries 1 ... 500, all empty or 0.
struct LabelTable {
  std::vector<std::string> names;
  std::vector<uint16_t> articles;
  std::vector<uint16_t> lines;
};
// The table as loaded or reserved, and its count N of labels. Only the
// operations below change them.
const LabelTable& Labels();
uint16_t LabelCount();
// The first label named exactly name; 0 when there is none.
uint16_t FindLabel(std::string_view name);

struct LabelEntry {
  std::string name;            // at most 16 characters
  uint16_t article = 0;
  uint16_t line = 0;
};

// Parses a database (N, then N groups of name, article number, line
// number, each line ended by CR LF). Refuses, with a Hungarian message in
// code-page bytes, a database with fewer groups than N, a number line that
// is not a decimal number, and a label whose article is not 1 ... articleCount.
bool ParseLabelDatabase(std::span<const uint8_t> bytes, uint32_t articleCount,
                        std::vector<LabelEntry>& labels, std::string& error);

// Start-up (not in external mode): reads embedded file 20 into the
// LabelTable with its console line. A missing database, one larger than
// the work buffer, or one ParseLabelDatabase refuses ends the program with
// its message (light red, then light grey, exit code 0).
void LoadLabelTable();
// External mode: checks 10,500 bytes of conventional memory and reserves
// the empty table of 500 entries.
void ReserveExternalLabelTable();
// External mode: the labels of the text shown become entries 1 ... N of the
// reserved table, with the end marker at entry N + 1; labels beyond what it
// holds (499) are left out.
void SetExternalLabels(std::span<const LabelEntry> labels);
// Gives the table's memory back; safe to repeat. Either reservation above
// registers it as a release of the tables.
void FreeLabelTable();
