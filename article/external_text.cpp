/*
 * Makes the command line's file the current text. LoadExternalText reads the file whole, converts
 * it where needed, sets the text source, and then, if tables are wanted, takes the labels and
 * builds the line table. The labels are counted from the bytes in memory, while BuildLineTable
 * reads through the text source, so the source must be set first. The counting pass also comes
 * first so that a text with too many lines gets its own messages.
 */
#include "article/external_text.h"

#include <memory>
#include <string>
#include <string_view>

#include "article/external_labels.h"
#include "article/line_table.h"
#include "article/shown_text.h"
#include "article/text_error.h"
#include "article/text_window.h"
#include "content/content_block.h"
#include "content/label_table.h"
#include "content/shared_buffers.h"
#include "platform/files.h"
#include "settings/run_flags.h"
#include "ui/message_box.h"

namespace {

constexpr uint8_t kErrorColour = 68;
// Text positions are 32-bit; a text to read is far smaller than this.
constexpr uint32_t kMostFileBytes = 64u << 20;
constexpr uint32_t kNormalTextLines = 5000;
const std::string kTitleStart = "File Name : ";
const std::string kNothingToShow = "Mit n\x82zzek ezen? Hiszen ez a file csak 0 byte-os!";

// Outlives a single load, so loading the text again does not repeat the message.
bool unshownReported = false;

// The whole file; a file that cannot be taken ends the run.
std::string ReadExternalFile(const std::string& name) {
  const std::string cannotOpen = "Nem siker\x81lt megnyitni a file-t : " + name;
  // Only a regular file has an end to read to.
  if (!platform::FileExists(name)) ReportTextError(cannotOpen);
  platform::File file;
  if (file.OpenRead(name) != platform::kFileOk) ReportTextError(cannotOpen);
  uint32_t size = 0;
  if (file.Size(size) != platform::kFileOk) StopForTextReadError();
  // Tested before the buffer is made; a file that holds only a byte-order mark passes here and is
  // caught after the conversion.
  if (size == 0) ReportTextError(kNothingToShow);
  if (size > kMostFileBytes)
    ReportTextError("A file t\xA3l nagy, legfeljebb " + std::to_string(kMostFileBytes >> 20) +
                    " MB-os lehet!");
  std::string bytes(size, '\0');
  if (file.ReadExact(bytes.data(), size) != platform::kFileOk) StopForTextReadError();
  return bytes;
}

void ReportUnshown(const UnshownPlace& place) {
  // The wording depends on place.escape: a faulty notation that is shown letter for letter, or a
  // character outside the code page that is shown as "?".
  const std::string where =
      std::to_string(place.line) + ". sor, " + std::to_string(place.column) + ". oszlop; ";
  MessageBox(place.escape ? "Hib\xA0s jel\x94l\x82s: " + where + "bet\x96 szerint l\xA0that\xA2."
                          : "K\xA2"
                            "dlapon k\xA1v\x81li karakter: " +
                                where + "helyette ? \xA0ll.",
             kErrorColour);
}

// The counting pass: too many lines end the run; the labels go into the
// LabelTable.
void TakeLabels(std::string_view text) {
  const uint32_t maxLines = MaxTextLines();
  const uint32_t room = kExternalLabelEntries - 1;
  const ExternalLines counted = CountExternalLines(text, maxLines, room);
  if (!counted.fits) {
    // The literal is split because a "b" straight after the hex escape would be read as one more
    // digit of it.
    const std::string tooMany =
        "A file t\x94"
        "bb, mint " +
        std::to_string(maxLines) + " soros!";
    // The advice to try /LARGE follows only when the limit is the normal 5000 lines; with any
    // other limit the first message ends the run.
    if (maxLines != kNormalTextLines) ReportTextError(tooMany);
    MessageBox(tooMany, kErrorColour);
    ReportTextError(
        "Pr\xA2"
        "b\xA0ld \xA3jra a /LARGE kapcsol\xA2val.");
  }
  SetExternalLabels(counted.labels);
  // labelLines counts the labels beyond the room too, so it can exceed the size of the list just
  // stored.
  if (counted.labelLines > room)
    MessageBox(
        "A file-ban t\x94"
        "bb, mint " +
            std::to_string(room) + " c\xA1mke van; csak az els\x93 " + std::to_string(room) +
            " haszn\xA0lhat\xA2.",
        kErrorColour);
}

}  // namespace

void LoadExternalText(bool buildTables, bool readFirstWindow) {
  const std::string& name = Flags().externalFileName;
  SetArticleTitle(1, kTitleStart + name);
  const std::string file = ReadExternalFile(name);
  ShownText shown = ShownTextOf(file);
  if (shown.firstUnshown && !unshownReported) {
    unshownReported = true;
    ReportUnshown(*shown.firstUnshown);
  }
  // Only the bytes are moved out; shown.converted stays valid for the tests below. The local
  // pointer also keeps the string alive while TakeLabels looks at it.
  auto text = std::make_shared<const std::string>(std::move(shown.bytes));
  // A file of a byte-order mark alone.
  if (shown.converted && text->empty()) ReportTextError(kNothingToShow);
  if (shown.converted)
    SetTextSource(text);
  else
    SetTextSource(name, 0, static_cast<uint32_t>(file.size()), false);
  if (readFirstWindow) ReadFirstTextWindow();
  // The source is set by now whatever the two flags say; without buildTables the labels and the
  // line table stay as they were.
  if (!buildTables) return;
  TakeLabels(shown.converted ? std::string_view(*text) : std::string_view(file));
  BuildLineTable();
  MarkLineTableBuilt();
}
