// contact_sheet: writes a PNG of every picture in an issue, decoded by the
// reader's own picture code and shown in its own palette, each under its
// file number and size. Above them, the interface put together from the
// issue's fixed-role pictures where the reader places them: the contents
// screen with its background at the default brightness, and each panel
// slid in with its icons at their places.
//
//     contact_sheet ISSUE OUT.png
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "content/content_header.h"
#include "content/content_layout.h"
#include "content/content_writer.h"
#include "content/shared_buffers.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/screen.h"
#include "picture/lbm_decoder.h"
#include "platform/host/png_writer.h"
#include "platform/host/screen_image.h"
#include "platform/options.h"
#include "platform/video.h"

namespace {

// One picture as colour numbers, row by row, width * height of them, with the palette that gives
// them their colours.
struct Decoded {
  uint16_t width = 0, height = 0;
  std::vector<uint8_t> pixels;
  std::array<PaletteColour, 256> palette{};
};

struct Rgb {
  uint8_t red, green, blue;
};

// Scales the palette's range of 0 ... 63 to 0 ... 255, rounding down: 63 becomes 255 and 32
// becomes 129.
Rgb Expand(const PaletteColour& c) {
  return {uint8_t(c.red * 255 / 63), uint8_t(c.green * 255 / 63), uint8_t(c.blue * 255 / 63)};
}

// Two 640-pixel screens and three gaps take 1316 pixels, so the composed screens fit two to a row.
constexpr int kSheetWidth = 1320;
constexpr int kGap = 12;
constexpr Rgb kPaper{44, 46, 52}, kInkWhite{235, 235, 225};

// An RGB canvas of fixed width that gets taller as things are drawn on it, so the layout need not
// know the final height beforehand.
class Sheet {
 public:
  // Never shrinks. Just the added rows are painted with the paper colour, from the old height
  // down, so height_ may change only after the loop.
  void Grow(int bottom) {
    if (bottom > height_) {
      rgb_.resize(size_t(bottom) * kSheetWidth * 3);
      for (size_t i = size_t(height_) * kSheetWidth; i < size_t(bottom) * kSheetWidth; ++i)
        Set(i, kPaper);
      height_ = bottom;
    }
  }
  // Pixels beyond the left, right or top edge are dropped; one below the bottom makes the sheet
  // grow to include its row.
  void Put(int x, int y, Rgb c) {
    if (x < 0 || x >= kSheetWidth || y < 0) return;
    Grow(y + 1);
    Set(size_t(y) * kSheetWidth + size_t(x), c);
  }
  int Height() const { return height_; }
  // The pointer holds until the sheet next grows, as the resize may move the pixels. y must be
  // below Height().
  const uint8_t* Row(int y) const { return rgb_.data() + size_t(y) * kSheetWidth * 3; }

 private:
  void Set(size_t pixel, Rgb c) {
    rgb_[pixel * 3] = c.red;
    rgb_[pixel * 3 + 1] = c.green;
    rgb_[pixel * 3 + 2] = c.blue;
  }
  std::vector<uint8_t> rgb_;
  int height_ = 0;
};

// Labels are drawn by the reader's text routine in a scratch line of the
// FrameBuffer and copied over.
constexpr uint16_t kScratchLine = 1000;
// The scratch rows, 1000 to 1015, lie below the 1000 lines that ContentsScreen clears and composes
// in. They are wiped first because transparent text leaves the pixels between its strokes alone,
// and an earlier label would show through. Colour 1 then marks the strokes to copy. The cut at 80
// characters keeps the text within 640 pixels at 8 pixels each.
void Label(Sheet& sheet, int x, int y, const std::string& text) {
  uint8_t* frame = platform::FrameBuffer();
  std::fill_n(frame + kScratchLine * 640, 16 * 640, uint8_t(0));
  SetDrawColour(1);
  SetTransparent(true);
  SelectSmallFont(1);
  DrawText(0, kScratchLine, text.substr(0, 80));
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 640; ++column)
      if (frame[(kScratchLine + row) * 640 + column] == 1) sheet.Put(x + column, y + row, kInkWhite);
}

// Looks for an IFF file of type PBM: "FORM" at byte 0 and "PBM " at byte 8, past the 4-byte size.
// The length is tested first, so files too short to be pictures are not compared at all.
bool IsPicture(const std::vector<uint8_t>& file, uint32_t start, uint32_t length) {
  return length >= kPictureDataOffset && std::equal(file.begin() + start, file.begin() + start + 4, "FORM") &&
         std::equal(file.begin() + start + 8, file.begin() + start + 12, "PBM ");
}

// Unpacks the picture stored at start in the issue file, which is read again through its path
// rather than from the copy in main.
Decoded Decode(const std::string& path, uint32_t start, uint32_t length, uint16_t number) {
  Decoded d;
  PictureReader reader;
  LoadFirstWindow(reader, path, start, length, number);
  ReadPicturePalette(reader, d.palette);
  ReadPictureHeader(reader);
  d.width = reader.width;
  d.height = reader.height;
  // With each colour mapped to itself, the pixels keep the picture's own numbers, which Tile looks
  // up in d.palette.
  ColourMap identity;
  for (int i = 0; i < 256; ++i) identity[size_t(i)] = uint8_t(i);
  DecodePicture(reader, identity, [&](const PictureBand& band) {
    d.pixels.insert(d.pixels.end(), band.pixels.begin(), band.pixels.end());
  });
  // Pads with colour 0 or cuts off, so that indexing by row and column stays within the vector
  // whatever the bands delivered.
  d.pixels.resize(size_t(d.width) * d.height);
  return d;
}

// Draws a picture into the FrameBuffer as the reader's interface does.
void Place(const Decoded& d, int x, int y, uint8_t add = 0) {
  // add shifts each colour number and wraps at a byte: with 224, colour 0 becomes 224 and 31
  // becomes 255. The picture must fit the 640-pixel line, as a column beyond it would land on the
  // next one.
  for (int row = 0; row < d.height; ++row)
    for (int column = 0; column < d.width; ++column)
      WriteFrameByte(uint32_t(y + row) * 640 + uint32_t(x + column),
                     uint8_t(d.pixels[size_t(row) * d.width + size_t(column)] + add));
}

// Icon n of the sheet (file 11) at (x, y), colour 15 left out.
constexpr std::array<std::array<int, 4>, 19> kIcons = {{{0, 0, 0, 0},
    {0, 0, 17, 17}, {18, 0, 35, 17}, {36, 0, 53, 17}, {54, 0, 71, 17}, {72, 0, 102, 5},
    {103, 0, 118, 15}, {118, 0, 133, 15}, {0, 19, 62, 58}, {69, 19, 131, 57}, {0, 62, 62, 100},
    {68, 62, 130, 100}, {0, 104, 62, 142}, {65, 104, 127, 142}, {0, 147, 60, 170},
    {65, 147, 125, 170}, {0, 177, 60, 200}, {65, 177, 125, 200}, {135, 153, 159, 177}}};
// A rectangle passed in x1 ... y2 replaces the one in the table; callers then pass 0 for n, whose
// entry is just a filler. Both corners are inclusive, so icon 1, from (0, 0) to (17, 17), is 18 x
// 18 pixels. Parts outside the sheet picture are skipped.
void Icon(const Decoded& sheet, int x, int y, int n, int x1 = -1, int y1 = -1, int x2 = -1,
          int y2 = -1) {
  if (x1 < 0) x1 = kIcons[size_t(n)][0], y1 = kIcons[size_t(n)][1], x2 = kIcons[size_t(n)][2],
    y2 = kIcons[size_t(n)][3];
  for (int row = y1; row <= y2 && row < sheet.height; ++row)
    for (int column = x1; column <= x2 && column < sheet.width; ++column) {
      uint8_t p = sheet.pixels[size_t(row) * sheet.width + size_t(column)];
      if (p != 15) WriteFrameByte(uint32_t(y + row - y1) * 640 + uint32_t(x + column - x1), p);
    }
}

// A negative opaqueBack draws the strokes alone; from 0 up it is the colour that fills the cells
// behind them. Transparency is switched on again at the end, so a filled background does not carry
// over to later text.
void Write(int x, int y, uint8_t colour, const std::string& text, int opaqueBack = -1) {
  SetDrawColour(colour);
  SetTransparent(opaqueBack < 0);
  SetBackColour(uint8_t(std::max(opaqueBack, 0)));
  SelectSmallFont(1);
  DrawText(uint16_t(x), uint16_t(y), text);
  SetTransparent(true);
}

// Builds the screens in the FrameBuffer, from which Shoot copies them to a sheet. It keeps
// references, so the pictures and the contents must outlive it. PrepareScreenPalette has to run
// before Shoot, which takes its colours from the base palette.
class Composer {
 public:
  Composer(const std::map<int, Decoded>& pictures, const IssueContents& contents)
      : pictures_(pictures), contents_(contents) {}
  // To be asked before drawing, since At throws for a number that is not in the map.
  bool Has(std::initializer_list<int> numbers) const {
    return std::all_of(numbers.begin(), numbers.end(), [&](int n) { return pictures_.count(n); });
  }
  const Decoded& At(int n) const { return pictures_.at(n); }

  // The contents screen: frame, borders, bar, background, head line and
  // the first lists, in the contents palette at brightness 5.
  void ContentsScreen() {
    // Clears the area below the visible 480 lines too, so no earlier panel is left there, but
    // stops short of the scratch line for labels.
    std::fill_n(platform::FrameBuffer(), 640 * 1000, uint8_t(0));
    Place(At(1), 0, 0);
    Place(At(6), 0, 68);
    Place(At(7), 632, 68);
    Place(At(4), 0, 422);
    Place(At(2), 0, 422);
    // Buttons 5 and 9 are disabled on the contents screen.
    for (auto [x1, y1, x2, y2] : {std::array{478, 452, 525, 475}, std::array{478, 425, 525, 448}})
      for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
          WriteFrameByte(uint32_t(y) * 640 + uint32_t(x),
                         At(4).pixels[size_t(y - 422) * 640 + size_t(x)]);
    // Fills the space between the borders at 0 and 632, its colour numbers raised by 224.
    Place(At(13), 8, 68, 224);
    // 40 characters of 8 pixels end at 460, clear of the text at 480.
    Write(140, 51, 186, Header().IssueCaption.substr(0, 40));
    Write(480, 51, 186, "01/01");
    const Decoded& sheet = At(11);
    // The two end pieces of a bar, 10 x 4 pixels each. The loop below joins them with four lines,
    // 428 to 431, each in its own colour.
    Icon(sheet, 178, 428, 0, 73, 12, 82, 15);
    Icon(sheet, 461, 428, 0, 88, 12, 97, 15);
    for (auto [row, colour] : {std::array{428, 136}, std::array{429, 140}, std::array{430, 143},
                               std::array{431, 141}}) {
      SetDrawColour(uint8_t(colour));
      HLine(187, uint16_t(row), 274);
    }
    int sections = std::min<int>(int(Header().Sections.size()), 18);
    // Titles are 21 lines apart and the block starts higher the more there are, which keeps it
    // about centred: three sections start at 216, 237 and 258. The limit of 18 gives a top of 66.
    int top = 246 - 10 * sections;
    SelectLargeFont(3);
    SetDrawColour(130);
    for (int k = 0; k < sections; ++k)
      DrawBigText(40, uint16_t(top + 21 * k), 11, Header().Sections[size_t(k)].title);
    int width = Header().ArticleListWidth;
    if (!Header().Sections.empty()) {
      SelectLargeFont(1);
      SetDrawColour(172);
      const std::string& caption = Header().Sections[0].title;
      // Centres the caption over the article list, counting 10 pixels a character. With a list
      // width of 40 the list starts at 288, and a caption of 10 characters at 609 - 160 - 60 =
      // 389.
      DrawBigText(uint16_t(609 - 4 * width - 10 * (int(caption.size()) / 2 + 1)), 95, 10, caption);
      // Articles are numbered from 1, so the first section ends just before the second one's
      // firstArticle; a single section has them all.
      int last = Header().Sections.size() > 1 ? Header().Sections[1].firstArticle - 1
                                              : int(Header().Articles.size());
      for (int r = 1; r <= std::min(15, last); ++r)
        Write(600 - 8 * width + 8, 110 + 18 * r, 199, Header().Articles[size_t(r - 1)].title);
      // Drawn when the section has more articles than the 15 rows show.
      if (last > 15) Icon(sheet, 592, 100, 0, 153, 0, 165, 12);
    }
  }

  // A panel drawn at (0, 480) over the contents screen, with the controls
  // the reader draws on it.
  void Panel(int number) {
    // Composed anew for each panel, which also wipes the one before. Shoot then takes a window
    // that starts further down, so that the lower part of this screen and the upper part of the
    // panel are seen together.
    ContentsScreen();
    Place(At(number), 0, 480);
    const Decoded& sheet = At(11);
    if (number == 10) {
      const int boxes[] = {508, 544, 581, 629, 677, 702};
      for (int i = 0; i < 6; ++i) Icon(sheet, 363, boxes[i], i % 3 == 1 ? 1 : 2);
      Icon(sheet, 504, 508, 4);
      Icon(sheet, 504, 532, 3);
      Icon(sheet, 504, 595, 3);
      Icon(sheet, 504, 619, 4);
      const int sliders[][2] = {{63, 67}, {155, 33}, {251, 33}};
      for (auto [x, value] : sliders) Icon(sheet, x, 509 + 67 - value, 5);
      Write(30, 661, 223, "C:\\WINDOWS");
      Icon(sheet, 477, 664, 11);
      Icon(sheet, 552, 664, 12);
    } else if (number == 9) {
      // Titles are 20 lines apart and centred as a block: three of them are at 505, 525 and 545.
      // The first has a colour of its own.
      int m = int(Header().MusicTitles.size());
      for (int n = 1; n <= m; ++n)
        Write(20, 20 * n + 515 - 10 * m, n == 1 ? 71 : 8, Header().MusicTitles[size_t(n - 1)]);
      for (int track = 1; track <= 12; ++track) {
        // Seven buttons to a row: track 7 is at (556, 490), and track 8 starts the next row at
        // (364, 522).
        int row = (track - 1) / 7, k = (track - 1) % 7 + 1, x = 32 * k + 332, y = 490 + 32 * row;
        Icon(sheet, x, y, 18);
        std::string digits = std::to_string(track);
        // Two digits start 4 pixels further left than one, which keeps the number near the middle
        // of its button.
        Write(x + (digits.size() == 2 ? 4 : 8), y + (row == 2 ? 4 : 6), 33, digits);
      }
      Write(364, 594, 135, "CD-ROM Status: ", 0);
      Write(484, 594, 2, "Playing  3.", 0);
    } else if (number == 5) {
      // The second call draws over the first 6 of the 15 cells, leaving a bar in two colours.
      Write(407, 510, 13, std::string(15, '\xFE'));
      Write(407, 510, 2, std::string(6, '\xFE'));
      // Accented letters are single code-page bytes, so this label takes 10 cells, or 80 pixels,
      // and the value follows at 407 + 80.
      Write(407, 490, 3, "\x8Ftn\x82zve : ");
      Write(487, 490, 3, "12 db", 216);
      Write(407, 530, 3, "Tal\xA0lat : ");
      Write(487, 530, 3, "3 db", 216);
      Write(24, 502, 3, "lemez_");
      Write(24, 529, 66, "Nem tal\xA0ltam meg egy cikkben sem a sz\x94veget.", 216);
      Icon(sheet, 550, 496, 10);
    } else if (number == 14) {
      Write(28, 495, 3, "keresett sz\xA2_");
      Icon(sheet, 475, 485, 14);
      Icon(sheet, 552, 485, 15);
    }
  }

  // Copies the visible window from line first into the sheet.
  void Shoot(Sheet& sheet, int x, int y, int first) {
    // The colours are read at the time of the call, three palette bytes to a colour. Lines first
    // to first + 479 are copied.
    std::array<Rgb, 256> colours;
    for (int i = 0; i < 256; ++i)
      colours[size_t(i)] = Expand({BasePalette()[size_t(i) * 3], BasePalette()[size_t(i) * 3 + 1],
                                   BasePalette()[size_t(i) * 3 + 2]});
    for (int row = 0; row < 480; ++row)
      for (int column = 0; column < 640; ++column)
        sheet.Put(x + column, y + row,
                  colours[ReadFrameByte(uint32_t(first + row) * 640 + uint32_t(column))]);
  }

 private:
  const ContentHeader& Header() const { return contents_.header; }

  const std::map<int, Decoded>& pictures_;
  const IssueContents& contents_;
};

// The base palette with the contents background's colours computed as the
// reader computes them at the default brightness.
void PrepareScreenPalette(const IssueContents& contents, const Decoded& background) {
  // The computation comes last, once the background colours, brightness, picture level and cycle
  // step are set.
  SetBasePalette(contents.palette);
  BackgroundColourSet colours;
  std::copy_n(background.palette.begin(), kBackgroundColourCount, colours.begin());
  SetBackgroundColours(colours);
  SetBrightness(5);
  SetPictureLevel(0);
  SetCycleStep(1);
  ComputeContentsColours();
}

// Draws one picture under its label and moves x, y and rowHeight on for the next call. Tiles run
// left to right, and a row is as high as its tallest tile. A tile that would cross the right
// margin starts a new row: pictures 640 wide go to x = 12 and 664, and the third wraps. The least
// width of 112 leaves room for the label above a narrow picture.
void Tile(Sheet& sheet, int& x, int& y, int& rowHeight, int number, const Decoded& d) {
  int tileWidth = std::max<int>(d.width, 112), tileHeight = d.height + 20;
  if (x + tileWidth > kSheetWidth - kGap) {
    x = kGap;
    y += rowHeight + kGap;
    rowHeight = 0;
  }
  char label[32];
  std::snprintf(label, sizeof label, "%03d %dx%d", number, d.width, d.height);
  Label(sheet, x, y, label);
  std::array<Rgb, 256> colours;
  for (int i = 0; i < 256; ++i) colours[size_t(i)] = Expand(d.palette[size_t(i)]);
  for (int row = 0; row < d.height; ++row)
    for (int column = 0; column < d.width; ++column)
      sheet.Put(x + column, y + 18 + row, colours[d.pixels[size_t(row) * d.width + size_t(column)]]);
  x += tileWidth + kGap;
  rowHeight = std::max(rowHeight, tileHeight);
}

// The twelve cursors, four times enlarged, on a checked ground that shows
// their transparent colour 32.
void DrawCursors(Sheet& sheet, int x, int y, const IssueContents& contents) {
  Label(sheet, x, y, "Cursors 1-12");
  constexpr int kScale = 4, kSide = kCursorSide;
  for (size_t n = 0; n < kCursorCount; ++n) {
    int left = x + int(n) * (kSide * kScale + kGap), top = y + 18;
    for (int row = 0; row < kSide * kScale; ++row)
      for (int column = 0; column < kSide * kScale; ++column) {
        // The cursors lie one after the other, row by row. Dividing by kScale repeats each pixel
        // in a 4 x 4 block.
        uint8_t p = contents.cursors[n * kSide * kSide + size_t(row / kScale) * kSide +
                                     size_t(column / kScale)];
        // Squares of 8 sheet pixels, two cursor pixels wide.
        Rgb ground = ((row / 8 + column / 8) % 2) ? Rgb{150, 150, 150} : Rgb{110, 110, 110};
        Rgb colour = p == 32 ? ground
                             : Expand({contents.palette[p * 3u], contents.palette[p * 3u + 1],
                                       contents.palette[p * 3u + 2]});
        sheet.Put(left + column, top + row, colour);
      }
  }
}

// Packs three bytes into one 0xRRGGBB number: the paper colour 44, 46, 52 becomes 0x2C2E34.
bool WriteSheet(const std::string& path, const Sheet& sheet) {
  platform::host::ScreenImage image{kSheetWidth, sheet.Height(), {}};
  image.pixels.reserve(size_t(kSheetWidth) * size_t(sheet.Height()));
  for (int y = 0; y < sheet.Height(); ++y)
    for (const uint8_t* p = sheet.Row(y); p < sheet.Row(y) + kSheetWidth * 3; p += 3)
      image.pixels.push_back(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
  return platform::host::WritePng(path, image);
}
}  // namespace

// Returns 2 for wrong arguments, 1 when a step fails and 0 once the sheet is written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: contact_sheet ISSUE OUT.png\n");
    return 2;
  }
  std::string issuePath = argv[1];
  std::ifstream in(issuePath, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  IssueContents contents;
  uint32_t contentOffset = 0;
  std::span<const uint8_t> block;
  std::string error;
  if (!ReadIssueContents(file, contents, error) ||
      !LocateContentBlock(file, contentOffset, block, error)) {
    std::fprintf(stderr, "contact_sheet: %s: %s\n", issuePath.c_str(), error.c_str());
    return 1;
  }
  const ContentHeader& header = contents.header;
  platform::Options options;
  options.headless = true;
  options.quitAtScriptEnd = false;
  options.consoleToStdout = false;
  if (!platform::StartPlatform(options) || !InitGraphics(1)) return 1;
  ReserveSharedBuffers();

  std::map<int, Decoded> pictures;
  // File numbers count from 1, the offset table from 0. File n lies between entries n - 1 and n,
  // so the table needs one entry more than there are files. Offsets count from FilesBase inside
  // the content block.
  for (uint32_t n = 1; n <= header.FileCount(); ++n) {
    uint32_t start = contentOffset + header.FilesBase() + header.fileOffset[n - 1];
    uint32_t length = header.fileOffset[n] - header.fileOffset[n - 1];
    if (IsPicture(file, start, length)) pictures[int(n)] = Decode(issuePath, start, length, uint16_t(n));
  }

  Sheet sheet;
  int x = kGap, y = kGap, rowHeight = 0;
  Composer composer(pictures, contents);
  // Without one of these pictures the composed screens are left out altogether, and the cursors
  // move up to the top of the sheet.
  if (composer.Has({1, 2, 4, 6, 7, 11, 13})) {
    PrepareScreenPalette(contents, composer.At(13));
    Label(sheet, x, y, "Contents screen");
    composer.ContentsScreen();
    composer.Shoot(sheet, x, y + 18, 0);
    x += 640 + kGap;
    // The panels slide in by 262, 140, 72 and 37 lines.
    for (auto [number, slide] : {std::array{10, 262}, std::array{9, 140}, std::array{5, 72},
                                 std::array{14, 37}}) {
      if (!composer.Has({number})) continue;
      // With all four panels the contents screen and panel 10 share the row at y = 12, panels 9
      // and 5 the one at 522, and panel 14 stands alone at 1032.
      if (x + 640 > kSheetWidth) x = kGap, y += 480 + 18 + kGap;
      Label(sheet, x, y, "Panel " + std::to_string(number));
      composer.Panel(number);
      composer.Shoot(sheet, x, y + 18, slide);
      x += 640 + kGap;
    }
    x = kGap;
    y += 480 + 18 + 2 * kGap;
  }
  DrawCursors(sheet, x, y, contents);
  y += kCursorSide * 4 + 18 + 2 * kGap;
  // The map is sorted, so the tiles come in the order of their file numbers.
  for (const auto& [number, decoded] : pictures) Tile(sheet, x, y, rowHeight, number, decoded);
  // Adds the margin under the last row, which no drawn pixel would have made the sheet grow to.
  sheet.Grow(y + rowHeight + kGap);
  if (!WriteSheet(argv[2], sheet)) {
    std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %zu pictures\n", argv[2], pictures.size());
  return 0;
}
