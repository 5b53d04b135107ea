/*
 * Reads the hypertext labels from their embedded file into one shared, 1-based table, or reserves
 * an empty table that SetExternalLabels fills later. LoadLabelTable parses into a temporary list
 * first and reserves the table only when the whole database is accepted. Both ways reserve through
 * ReserveTable, which charges the size against conventional memory, and FreeLabelTable undoes that
 * charge.
 */
#include "content/label_table.h"

#include <algorithm>

#include "content/content_block.h"
#include "content/issue_file.h"
#include "content/line_reader.h"
#include "content/shared_buffers.h"
#include "input/disk_error_check.h"
#include "platform/console.h"
#include "platform/conventional_memory.h"
#include "platform/exit.h"
#include "platform/files.h"

namespace {

LabelTable labelTable;
uint16_t labelCount = 0;

const std::string kRefusal = "Hib\xA0s hipertext adatb\xA0zis: ";
// A label takes three lines of at least one character and CR LF each.
constexpr uint32_t kMinLabelBytes = 9;
constexpr uint32_t kNameBytes = kLabelNameChars + 1;
// The charge per label against conventional memory, not the size of the vectors: 500 entries count
// as 10,500 bytes.
constexpr uint32_t kLabelBytes = kNameBytes + 2 + 2;   // 21

// What ReserveTable has charged and FreeLabelTable must give back; 0 when no table is held.
uint32_t reservedBytes = 0;

bool Refuse(std::string& error, const std::string& detail) {
  error = kRefusal + detail;
  return false;
}

bool RunOut(std::string& error) {
  return Refuse(error, "hi\xA0nyos, kevesebb a c\xA1mke a megadottn\xA0l.");
}

bool ReadNumber(LineReader& lines, uint32_t& value, std::string& error) {
  std::string line;
  // Taken before ReadLine moves the reader on, so that the message can name the faulty line.
  uint32_t lineNumber = lines.LineNumber();
  if (!lines.ReadLine(line)) return RunOut(error);
  if (ParseDecimal(line, value)) return true;
  return Refuse(error, "hib\xA0s sz\xA0m (" + std::to_string(lineNumber) + ". sor).");
}

// Frees the old table first, so that its charge is returned before the new one is made. The arrays
// get one entry more than asked for because entry 0 is unused.
void ReserveTable(uint32_t entries, uint32_t bytes) {
  FreeLabelTable();
  if (!platform::ReserveConventional(bytes)) StopForConventionalMemory(false);
  platform::RegisterRelease(platform::ReleaseStage::IssueTables, "label table", &FreeLabelTable);
  reservedBytes = bytes;
  labelTable.names.assign(entries + 1, {});
  labelTable.articles.assign(entries + 1, 0);
  labelTable.lines.assign(entries + 1, 0);
}

}  // namespace

const LabelTable& Labels() { return labelTable; }
uint16_t LabelCount() { return labelCount; }

uint16_t FindLabel(std::string_view name) {
  for (uint16_t k = 1; k <= labelCount && k < labelTable.names.size(); ++k)
    if (labelTable.names[k] == name) return k;
  return 0;
}

bool ParseLabelDatabase(std::span<const uint8_t> bytes, uint32_t articleCount,
                        std::vector<LabelEntry>& labels, std::string& error) {
  labels.clear();
  LineReader lines(bytes);
  uint32_t count = 0;
  if (!ReadNumber(lines, count, error)) return false;
  count &= 0xFFFF;
  // Checked before the resize, so that a false count cannot demand a huge list: 90 bytes left
  // allow at most 10 labels.
  if (count > (bytes.size() - lines.Position()) / kMinLabelBytes) return RunOut(error);
  labels.resize(count);
  for (LabelEntry& label : labels) {
    uint32_t article = 0, line = 0;
    if (!lines.ReadLine(label.name)) return RunOut(error);
    // Longer names are cut, not refused; FindLabel then matches only the 16 characters kept.
    if (label.name.size() > kLabelNameChars) label.name.resize(kLabelNameChars);
    if (!ReadNumber(lines, article, error) || !ReadNumber(lines, line, error)) return false;
    label.article = static_cast<uint16_t>(article);
    label.line = static_cast<uint16_t>(line);
    if (label.article < 1 || label.article > articleCount)
      return Refuse(error, "nem l\x82tez\x93 cikkre mutat\xA2 c\xA1mke: " + label.name + ".");
  }
  return true;
}

void LoadLabelTable() {
  platform::ConsoleWrite("Loading Hyper Text Database...");
  platform::File file;
  DiskErrorCheck(file.OpenRead(platform::IssueFilePath()));
  IssueRange database;
  if (!EmbeddedFileRange(kLabelDatabaseFile, database))
    RefuseIssue("Hi\xA0nyzik a hipertext adatb\xA0zis (20. file).");
  if (database.length > kWorkBufferBytes)
    RefuseIssue(kRefusal + "nagyobb, mint " + std::to_string(kWorkBufferBytes) + " b\xA0jt.");
  // The work buffer is needed only until the parse is done, as the labels hold their own copies of
  // the names.
  std::span<uint8_t> buffer = WorkBuffer().first(database.length);
  DiskErrorCheck(file.Seek(database.position));
  DiskErrorCheck(file.ReadExact(buffer.data(), database.length));

  std::vector<LabelEntry> labels;
  std::string error;
  if (!ParseLabelDatabase(buffer, ArticleCount(), labels, error)) RefuseIssue(error);
  uint32_t count = static_cast<uint32_t>(labels.size());
  CheckConventionalMemory(count * kLabelBytes, false);
  ReserveTable(count, count * kLabelBytes);
  labelCount = static_cast<uint16_t>(count);
  for (uint32_t k = 1; k <= count; ++k) {
    labelTable.names[k] = labels[k - 1].name;
    labelTable.articles[k] = labels[k - 1].article;
    labelTable.lines[k] = labels[k - 1].line;
  }
  // ReserveTable made entries 0 to count, so this adds the end marker at count + 1. With 3 labels
  // it is entry 4.
  labelTable.articles.push_back(0);
  labelTable.lines.push_back(0);
  file.Close();
  platform::ConsoleWriteLine(" OK");
}

void ReserveExternalLabelTable() {
  constexpr uint32_t kBytes = kExternalLabelEntries * kLabelBytes;
  CheckConventionalMemory(kBytes, false);
  ReserveTable(kExternalLabelEntries, kBytes);
  labelCount = 0;
}

void SetExternalLabels(std::span<const LabelEntry> labels) {
  // Entry 0 and the end marker take two places: 501 entries leave room for 499 labels. Without a
  // table the room is 0, as the subtraction would wrap.
  const size_t room = labelTable.articles.empty() ? 0 : labelTable.articles.size() - 2;
  labels = labels.first(std::min(labels.size(), room));
  labelCount = static_cast<uint16_t>(labels.size());
  // Runs over the whole table, not just the new labels, which clears what a longer earlier text
  // left behind and sets the 0 / 0 end marker after the last label.
  for (size_t k = 1; k < labelTable.articles.size(); ++k) {
    const bool label = k <= labels.size();
    labelTable.names[k] = label ? labels[k - 1].name : std::string();
    labelTable.articles[k] = label ? labels[k - 1].article : 0;
    labelTable.lines[k] = label ? labels[k - 1].line : 0;
  }
}

void FreeLabelTable() {
  platform::ReleaseConventional(reservedBytes);
  // Zeroed so that a repeated call does not give the same bytes back twice.
  reservedBytes = 0;
  labelTable = {};
  labelCount = 0;
}
