// make_artwork: draws the demo issue's interface pictures with the reader's
// own primitives and fonts and writes them, with the base palette and the
// cursors, into a folder:
//   make_artwork FOLDER
// FOLDER/001.lbm ... 014.lbm (the interface files), palette.pal (768
// bytes, components 0-63) and cursors.bin (3,888 bytes).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "graphics/screen.h"
#include "picture/lbm_encoder.h"
#include "platform/options.h"
#include "tools/make_artwork/bottom_bar.h"
#include "tools/make_artwork/cursors.h"
#include "tools/make_artwork/frame_art.h"
#include "tools/make_artwork/icon_sheet.h"
#include "tools/make_artwork/panels.h"

namespace {

using art::Rect;

// One output file: MakePicture clears to canvas, calls draw, and cuts area out of the FrameBuffer.
// draw has to paint at the same place that area names.
struct Picture {
  int number;
  Rect area;            // where the reader shows it
  uint8_t canvas;       // the FrameBuffer's colour before drawing
  void (*draw)();
  bool ownColours;      // the contents background's sixteen colours
};

// The numbers become file names and have gaps, so they can't be derived from the position. The
// lambdas capture nothing, which lets them convert to the plain function pointer while fixing the
// Look argument.
const Picture kPictures[] = {
    {1, art::kFrameArea, 0, art::DrawFrame, false},
    {2, art::kBottomBarArea, 0, [] { art::DrawBottomBar(art::Look::kNormal); }, false},
    {3, art::kBottomBarArea, 0, [] { art::DrawBottomBar(art::Look::kPressed); }, false},
    {4, art::kBottomBarArea, 0, [] { art::DrawBottomBar(art::Look::kDisabled); }, false},
    {5, art::kSearchPanelArea, 0, art::DrawSearchPanel, false},
    {6, art::kLeftBorderArea, 0, art::DrawLeftBorder, false},
    {7, art::kRightBorderArea, 0, art::DrawRightBorder, false},
    {9, art::kMusicPanelArea, 0, art::DrawMusicPanel, false},
    {10, art::kOptionsPanelArea, 0, art::DrawOptionsPanel, false},
    {11, art::kIconSheetArea, art::kIconKey, art::DrawIconSheet, false},
    {13, art::kBackgroundArea, 0, art::DrawContentsBackground, true},
    {14, art::kFindPanelArea, 0, art::DrawFindPanel, false},
};

std::vector<uint8_t> EightBit(const art::Palette6& palette) {
  std::vector<uint8_t> out(palette.size());
  // Scales components from 0-63 to bytes; the largest, 63, becomes 252, so the product always
  // fits.
  for (size_t i = 0; i < palette.size(); ++i) out[i] = static_cast<uint8_t>(palette[i] * 4);
  return out;
}

bool WriteBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffer, so a write that fails late, as on a full disk, is
  // still reported. A file that couldn't be opened ends up in the same test.
  out.close();
  if (!out) std::cerr << "make_artwork: cannot write " << path.string() << "\n";
  return static_cast<bool>(out);
}

// Every colour an interface picture uses must have its role in the base
// palette; the reader's own entries are off limits.
bool UsesOnlyInterfaceColours(const Picture& picture, std::span<const uint8_t> pixels) {
  const art::Palette6& palette = art::BasePalette6();
  for (uint8_t p : pixels) {
    // An entry of all zeros counts as unassigned, except colour 0, which is black on purpose. A
    // black at another index would therefore be refused.
    bool defined = p == 0 || palette[p * 3] || palette[p * 3 + 1] || palette[p * 3 + 2];
    // A picture with its own palette is held only to indices 0-15; the rules for the base palette
    // don't apply to it.
    bool allowed = picture.ownColours ? p < 16 : !art::ReaderOwnedEntry(p) && defined;
    if (!allowed) {
      std::cerr << "make_artwork: picture " << picture.number << " uses colour " << int(p) << "\n";
      return false;
    }
  }
  return true;
}

bool MakePicture(const Picture& picture, const std::filesystem::path& folder) {
  // All pictures share one FrameBuffer, so each starts from a cleared one and nothing of the
  // previous picture gets into the cut.
  art::ClearCanvas(picture.canvas);
  picture.draw();
  std::vector<uint8_t> pixels = art::CutPixels(picture.area);
  // Checked before encoding, so a refused picture writes no file.
  if (!UsesOnlyInterfaceColours(picture, pixels)) return false;
  std::vector<uint8_t> palette = EightBit(picture.ownColours ? art::ContentsBackgroundPalette6()
                                                             : art::BasePalette6());
  std::vector<uint8_t> lbm;
  std::string message;
  if (!EncodePicture(static_cast<uint16_t>(picture.area.Width()),
                     static_cast<uint16_t>(picture.area.Height()), pixels, palette, lbm, message)) {
    std::cerr << "make_artwork: picture " << picture.number << ": " << message << "\n";
    return false;
  }
  char name[16];
  // Padded to three digits: picture 1 becomes 001.lbm.
  std::snprintf(name, sizeof name, "%03d.lbm", picture.number);
  return WriteBytes(folder / name, lbm);
}

// The counterpart of the pixel check: entries owned by the reader must be left at zero in the base
// palette.
bool PaletteLeavesReaderEntries() {
  const art::Palette6& palette = art::BasePalette6();
  for (int i = 0; i < 256; ++i)
    if (art::ReaderOwnedEntry(i) && (palette[i * 3] || palette[i * 3 + 1] || palette[i * 3 + 2])) {
      std::cerr << "make_artwork: palette entry " << i << " belongs to the reader\n";
      return false;
    }
  return true;
}

}  // namespace

// Returns 2 for wrong usage, 1 for any failure and 0 when everything is written. The first failure
// ends the run, and files written before it stay in the folder.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_artwork FOLDER\n";
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::error_code error;
  // An existing folder is not an error, so a repeated run overwrites its files.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "make_artwork: cannot create " << folder.string() << ": " << error.message() << "\n";
    return 1;
  }
  platform::Options options;
  options.headless = true;
  options.quitAtScriptEnd = false;
  options.consoleToStdout = false;
  // The platform must be up before the graphics, and both before any drawing; || keeps that order
  // and skips InitGraphics when the first step fails.
  if (!platform::StartPlatform(options) || !InitGraphics(1)) {
    std::cerr << "make_artwork: no frame buffer\n";
    return 1;
  }
  // Tested once ahead of the loop, so a bad palette stops the run before any file is written.
  if (!PaletteLeavesReaderEntries()) return 1;
  for (const Picture& picture : kPictures)
    if (!MakePicture(picture, folder)) return 1;
  std::array<uint8_t, kCursorBytes> cursors = art::CursorImages();
  // The palette goes out unscaled, with components 0-63, unlike the copies in the pictures, which
  // EightBit has multiplied by 4.
  if (!WriteBytes(folder / "palette.pal", art::BasePalette6()) ||
      !WriteBytes(folder / "cursors.bin", cursors))
    return 1;
  std::cout << folder.string() << ": " << std::size(kPictures) << " pictures, palette, cursors\n";
  return 0;
}
