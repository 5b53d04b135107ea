/*
 * Finds the ContentBlock by reading the trailer at the end of the IssueFile and keeps its position
 * and length for the rest of the run. SetContentOffset does the file work and leaves the
 * arithmetic to ContentBlockBounds, which works on plain numbers and bytes; failures end in
 * RefuseIssue.
 */
#include "content/issue_file.h"

#include "content/content_layout.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/files.h"

namespace {
uint32_t contentOffset = 0;
uint32_t contentBlockBytes = 0;
}  // namespace

const char* const kIssueOpenFailure = "Nem tudom el\x82rni az .exe file-t.";
const char* const kIssueReadFailure = "Hiba az .exe file olvas\xA0s\xA0n\xA0l.";

// The parameter contentOffset hides the file's variable of that name, so only the caller's words
// are written. After a refusal they hold nothing usable.
bool ContentBlockBounds(uint32_t fileBytes, std::span<const uint8_t> trailer,
                        uint32_t& contentOffset, uint32_t& blockBytes, std::string& error) {
  if (fileBytes < kTrailerBytes || !DecodeTrailer(trailer, contentOffset)) {
    error = "Nem tal\xA0lhat\xA2 a lapsz\xA0m tartalma az .exe file-ban.";
    return false;
  }
  uint32_t end = fileBytes - kTrailerBytes;
  // An offset equal to end passes and gives a block of 0 bytes; a larger one would make the
  // subtraction below wrap.
  if (contentOffset > end) {
    error = "Hib\xA0s a lapsz\xA0m tartalm\xA0nak helye az .exe file-ban.";
    return false;
  }
  blockBytes = end - contentOffset;
  return true;
}

uint32_t ContentOffset() { return contentOffset; }
uint32_t ContentBlockBytes() { return contentBlockBytes; }

void SetContentOffset() {
  platform::File file;
  uint32_t size = 0;
  if (file.OpenRead(platform::IssueFilePath()) != 0 || file.Size(size) != 0)
    RefuseIssue(kIssueOpenFailure);
  TrailerBytes trailer{};
  // A file shorter than a trailer is not read, as the seek position would wrap. ContentBlockBounds
  // then refuses it by its size.
  if (size >= kTrailerBytes &&
      (file.Seek(size - kTrailerBytes) != 0 || file.ReadExact(trailer.data(), kTrailerBytes) != 0))
    RefuseIssue(kIssueReadFailure);
  file.Close();
  std::string error;
  if (!ContentBlockBounds(size, trailer, contentOffset, contentBlockBytes, error))
    RefuseIssue(error);
}

void RefuseIssue(const std::string& message) {
  platform::ConsoleTextColour(platform::kLightRed);
  // A loader may have left its progress line open, such as "Loading Hyper Text Database...", so
  // the message starts on a new line.
  if (platform::ConsoleWhereX() != 1) platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(message);
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ExitProgram(0);  // the ExtendedStore, and the tick handler once the mouse is up
}
