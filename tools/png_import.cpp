/*
 * Turns a picture file into the bytes of an embedded picture. ImportPicture loads the whole file
 * and looks at its first eight bytes: a PNG signature leads through ReadPng and ImportPng to the
 * encoder, and anything else must pass the layout check and is handed on unchanged. Failures come
 * back as false with a message that starts with the path.
 */
#include "tools/png_import.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "picture/lbm_decoder.h"
#include "picture/lbm_encoder.h"
#include "platform/files.h"

namespace {

// What libpng reads from: the file's bytes, and where an error is kept.
struct PngSource {
  const uint8_t* bytes;
  size_t size;
  size_t position;
  char error[160];
};

void ReadFromSource(png_structp png, png_bytep out, size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  // The position never passes the size, so the subtraction cannot wrap, whereas adding count to
  // the position could. png_error does not return.
  if (count > source->size - source->position) png_error(png, "the file ends too early");
  std::memcpy(out, source->bytes + source->position, count);
  source->position += count;
}

// libpng requires that an error handler never returns. The text is copied first, cut to 159
// characters if need be, because ImportPng reports it after the jump.
void KeepError(png_structp png, png_const_charp text) {
  auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
  std::snprintf(source->error, sizeof source->error, "%s", text);
  png_longjmp(png, 1);
}

// Without a handler libpng would print its warnings to the error output.
void IgnoreWarning(png_structp, png_const_charp) {}

struct PngPicture {
  uint32_t width = 0;
  uint32_t height = 0;
  bool indexed = false;
  std::vector<uint8_t> palette;  // red, green, blue for each entry
  std::vector<uint8_t> pixels;
  // Pointers into pixels, one for each row; resizing pixels afterwards would leave them dangling.
  std::vector<png_bytep> rows;
};

// Reads the header, and the pixels of an indexed picture of a size the
// encoder takes. libpng leaves through longjmp on an error, so everything
// with a destructor lives in the caller's picture, not in this frame.
bool ReadPng(PngSource& source, PngPicture& picture) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, KeepError, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(source.error, sizeof source.error, "out of memory");
    return false;
  }
  // Returns 0 at first and comes back with 1 when KeepError jumps. Neither png nor info changes
  // after this point, so both are still valid for the cleanup.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, ReadFromSource);
  png_read_info(png, info);
  picture.width = png_get_image_width(png, info);
  picture.height = png_get_image_height(png, info);
  picture.indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  // The limits are checked before any pixel memory is reserved. A picture outside them still gives
  // true, with no pixels, and ImportPng then words the refusal.
  if (picture.indexed && picture.width >= 1 && picture.width <= kMaxPictureWidth &&
      picture.height >= 1 && picture.height <= UINT16_MAX) {
    png_colorp entries = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &entries, &count);
    for (int i = 0; i < count; ++i)
      picture.palette.insert(picture.palette.end(),
                             {entries[i].red, entries[i].green, entries[i].blue});
    // Spreads pixels of 1, 2 or 4 bits to one byte each, so a row takes exactly width bytes, as
    // the buffer below assumes. It must come before png_read_update_info.
    png_set_packing(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    picture.pixels.resize(size_t{picture.width} * picture.height);
    for (uint32_t y = 0; y < picture.height; ++y)
      picture.rows.push_back(picture.pixels.data() + size_t{y} * picture.width);
    png_read_image(png, picture.rows.data());
    // Reads on to the end of the PNG, so a file cut off after its pixels is refused too.
    png_read_end(png, nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

bool ImportPng(const std::string& path, const std::vector<uint8_t>& bytes,
               std::vector<uint8_t>& lbm, std::string& message) {
  PngSource source{bytes.data(), bytes.size(), 0, {}};
  PngPicture picture;
  if (!ReadPng(source, picture)) {
    message = path + ": not a readable PNG (" + source.error + ")";
    return false;
  }
  if (!picture.indexed) {
    message = path + ": not an indexed-colour PNG; pictures need a palette of at most 256 colours";
    return false;
  }
  if (picture.width < 1 || picture.width > kMaxPictureWidth) {
    message = path + ": width " + std::to_string(picture.width) + " is not between 1 and 640";
    return false;
  }
  if (picture.height < 1 || picture.height > UINT16_MAX) {
    message = path + ": height " + std::to_string(picture.height) + " is not between 1 and 65535";
    return false;
  }
  if (!EncodePicture(static_cast<uint16_t>(picture.width), static_cast<uint16_t>(picture.height),
                     picture.pixels, picture.palette, lbm, message)) {
    message = path + ": " + message;
    return false;
  }
  return true;
}

// Returns 0 or the error of the first step that failed; later steps are then skipped.
int ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  platform::File file;
  uint32_t size = 0;
  int error = file.OpenRead(path);
  if (error == 0) error = file.Size(size);
  if (error == 0) {
    bytes.resize(size);
    error = file.ReadExact(bytes.data(), size);
  }
  return error;
}

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

}  // namespace

bool ImportPicture(const std::string& path, std::vector<uint8_t>& lbm, std::string& message) {
  std::vector<uint8_t> bytes;
  int error = ReadWholeFile(path, bytes);
  if (error != 0) {
    message = path + ": cannot be read (DOS error " + std::to_string(error) + ")";
    return false;
  }
  if (bytes.size() >= sizeof kPngSignature &&
      std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
    return ImportPng(path, bytes, lbm, message);
  // The check leaves its reason in message, and the path is put in front of it.
  if (!CheckPictureLayout(bytes, message)) {
    message = path + ": " + message;
    return false;
  }
  lbm = std::move(bytes);
  return true;
}
