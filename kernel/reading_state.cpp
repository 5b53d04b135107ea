/*
 * Saves the reading position (article, page and label) to a file named after the issue, and takes
 * it back for "/LOAD". Loading reads the file, parses it and checks the label against the label
 * table; it either returns a usable state or ends the run with a console message. The issue header
 * and the label table have to be loaded first, since the file name and the checks come from them.
 */
#include "kernel/reading_state.h"

#include <string>

#include "article/text_window.h"
#include "article/view_range.h"
#include "article/viewer_state.h"
#include "content/content_block.h"
#include "content/label_table.h"
#include "export/disk_file_name.h"
#include "export/saved_file.h"
#include "export/saved_names.h"
#include "input/quit_handler.h"
#include "platform/console.h"
#include "platform/files.h"
#include "settings/run_flags.h"
#include "ui/message_box.h"

namespace {

constexpr uint8_t kSavedColour = 184;

std::string SavedStateName() { return Header().IssueName + ".sav"; }

// What the console says when the saved state cannot be taken; then the
// quit, which before graphics only gives back what the start-up took.
[[noreturn]] void StopLoading(const std::string& message) {
  platform::ConsoleTextColour(platform::kLightRed);
  platform::ConsoleWriteLine(message);
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ConsoleWriteLine();
  Quit(false);
}

std::string FaultMessage(ReadingStateFault fault) {
  const std::string file = "A " + SavedStateName();
  switch (fault) {
    case ReadingStateFault::None: break;
    case ReadingStateFault::Signature:
      return file + " file-b\xA2l nem lehet \xA0ll\xA0st t\x94lteni!";
    case ReadingStateFault::MissingLine:
      return file + " file hi\xA0nyos, nem lehet bel\x93le \xA0ll\xA0st t\x94lteni!";
    case ReadingStateFault::LongLine: return file + " file-ban t\xA3l hossz\xA3 sor van!";
    case ReadingStateFault::Article: return file + " file-ban hib\xA0s a cikk sz\xA0ma!";
    case ReadingStateFault::Page: return file + " file-ban hib\xA0s az oldalsz\xA0m!";
  }
  // Reached only for None, which LoadReadingState filters out before it asks for a message.
  return {};
}

// The beginning of the file, as much as a saved state can hold.
std::string ReadSavedState(const std::string& name) {
  platform::File file;
  // A longer file is read only up to this size.
  std::string text(kReadingStateFileBytes, '\0');
  uint32_t got = 0;
  if (file.OpenRead(DiskFileName(name)) != platform::kFileOk ||
      file.Read(text.data(), static_cast<uint32_t>(text.size()), got) != platform::kFileOk)
    StopLoading("Nem siker\x81lt bet\x94lteni a " + name + " file-t!");
  // Cuts the buffer to the bytes read, so that a short file does not reach the parser with a tail
  // of zero characters.
  text.resize(got);
  return text;
}

bool LabelOfArticle(const std::string& name, uint16_t article) {
  const uint16_t label = FindLabel(name);
  // FindLabel's 0 counts as not found and is ruled out before the number is used as an index.
  return label != 0 && Labels().articles[label] == article;
}

}  // namespace

bool SaveReadingState() {
  const std::string name = SavedStateName();
  if (!SavedNameAllowed(name)) return false;
  WriteSavedFile(DiskFileName(name),
                 ReadingStateText({CurrentArticle(), View().CurrentPage, Viewer().currentLabel}));
  MessageBox("Az \xA0ll\xA0s kimentve. Visszat\x94lt\x82s: \x80" + Header().IssueName + " /load\"",
             kSavedColour);
  return true;
}

ReadingState LoadReadingState() {
  // Comes before the first possible StopLoading: with restoringState set, the quit skips the fade,
  // the return to text mode and the closing screen, so the message stays readable on the console.
  BeginRestoringState();
  const std::string name = SavedStateName();
  // The refusal a save would show, on the console.
  if (!SafeFileName(name)) StopLoading("A file neve nem megengedett: \"" + name + "\"");
  ReadingState state;
  const ReadingStateFault fault = ParseReadingState(ReadSavedState(name), ArticleCount(), state);
  if (fault != ReadingStateFault::None) StopLoading(FaultMessage(fault));
  // A label that is unknown or belongs to another article does not stop the load. A state of
  // article 12, page 5, with a label the table gives to article 9 becomes article 12, page 1,
  // without a label. An empty label is accepted and keeps its page.
  if (!state.label.empty() && !LabelOfArticle(state.label, state.article)) {
    state.label.clear();
    state.page = 1;
  }
  return state;
}
