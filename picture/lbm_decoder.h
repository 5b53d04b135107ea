// The picture reader: the IFF PBM pictures (256 colours, one byte a
// pixel, ByteRun1-compressed) read through the PictureWindow and decoded
// band by band into the BandBuffer.
//
// A picture is shown in these steps, in this order:
//   PictureReader reader;
//   LoadFirstWindow(reader, path, start, length, number);
//   ReadPicturePalette(reader, table);          // as often as needed
//   ReadPictureHeader(reader);                  // FindBody, width, height
//   DecodePicture(reader, colourMap, display);
// The shared buffers (kernel/shared_buffers.h) must be reserved.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "graphics/screen.h"
#include "platform/files.h"

// The fixed layout of the pictures (offsets from the first byte).
constexpr uint32_t kPictureWidthOffset = 20;
constexpr uint32_t kPictureHeightOffset = 22;
constexpr uint32_t kPicturePaletteOffset = 48;
constexpr uint32_t kPictureColours = 256;
constexpr uint32_t kPictureBodyOffset = 816;  // "BODY"
constexpr uint32_t kPictureDataOffset = 824;  // the compressed pixels
constexpr uint16_t kMaxPictureWidth = 640;

// At most this many picture bytes are in the PictureWindow at a time.
constexpr uint32_t kPictureWindowBytes = 64000;
// A band holds trunc(kBandPixels / width) whole lines.
constexpr uint32_t kBandPixels = 36000;

// Where the pixel data begins when "BODY" is found in bytes: four bytes
// after the "Y". The scan resumes after the byte that breaks a partial
// match, so a "B" directly before "BODY" hides it; a tag that runs past the
// end of bytes is not found.
std::optional<uint32_t> FindBody(std::span<const uint8_t> bytes);

// The reader's state for one picture. Picture offsets count from the
// picture's first byte.
struct PictureReader {
  platform::File file;
  uint16_t number = 0;       // the embedded-file number, for the messages
  uint32_t length = 0;       // the picture's bytes
  uint32_t windowStart = 0;  // picture offset of the PictureWindow's first byte
  uint32_t windowBytes = 0;  // valid bytes in the PictureWindow
  uint32_t dataStart = 0;    // picture offset of the compressed pixels
  uint16_t width = 0;
  uint16_t height = 0;  // reported; decoding does not stop on it
};

// Opens the IssueFile at path and loads min(length, 64,000) bytes from
// start into the PictureWindow. A picture that runs past the end of the
// file, or a file error, ends the program through the I/O error stop; one
// too short for the header, the palette and the BODY tag (under 824 bytes)
// ends it as a missing "BODY".
void LoadFirstWindow(PictureReader& reader, const std::string& path, uint32_t start,
                     uint32_t length, uint16_t number);

// The first table.size() (at most 256) palette entries, 6 bits a component.
void ReadPicturePalette(const PictureReader& reader, std::span<PaletteColour> table);

// FindBody over the first window, then width and height. A missing tag, or
// a width of 0 or above 640, ends the program with a message on the text
// screen after a key press.
void ReadPictureHeader(PictureReader& reader);

// One band of decoded pixels: lines x width bytes, already through the
// colour map. last marks the band that holds what was left when the data
// ended; bands that filled up are delivered as they fill.
struct PictureBand {
  uint16_t lines;
  uint16_t width;
  std::span<const uint8_t> pixels;
  bool last;
};
using ColourMap = std::array<uint8_t, 256>;
using BandDisplay = std::function<void(const PictureBand& band)>;

// Expands the pixel data to the end of the picture, storing map[b] for each
// byte b into the BandBuffer and handing every full band, then the partial
// last band (whole lines only; none when empty), to display. A file error
// ends the program through the I/O error stop.
void DecodePicture(PictureReader& reader, const ColourMap& map, const BandDisplay& display);
