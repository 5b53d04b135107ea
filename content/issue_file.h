// Where the ContentBlock lies in the IssueFile: the trailer at the file's
// end gives the ContentOffset, and the block runs from there up to the
// trailer. Also the way the loaders refuse an issue they cannot use.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Where SetContentOffset found the ContentBlock: its position in the
// IssueFile and its length, up to the trailer. 0 before.
uint32_t ContentOffset();
uint32_t ContentBlockBytes();

// The loaders' messages for an IssueFile that cannot be opened or read.
extern const char* const kIssueOpenFailure;   // "Nem tudom elérni az .exe file-t."
extern const char* const kIssueReadFailure;   // "Hiba az .exe file olvasásánál."

// The block of a file of fileBytes bytes whose last kTrailerBytes are
// trailer. False with a Hungarian message when they are no trailer or the
// offset lies beyond the bytes in front of the trailer.
bool ContentBlockBounds(uint32_t fileBytes, std::span<const uint8_t> trailer,
                        uint32_t& contentOffset, uint32_t& blockBytes, std::string& error);

// Start-up: reads the trailer of the IssueFile and sets ContentOffset and
// ContentBlockBytes. Ends the program through RefuseIssue when the file
// cannot be opened or has no usable trailer.
void SetContentOffset();

// Ends the program as the loaders' failures do: light red, the line in
// progress ended, message, the ExtendedStore (and whatever else start-up
// has taken so far) given back, light grey, exit code 0.
[[noreturn]] void RefuseIssue(const std::string& message);
