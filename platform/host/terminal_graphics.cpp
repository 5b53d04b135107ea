/*
 * Shows the graphics screen on a terminal as sixels, kitty images or coloured characters, using
 * the chafa library. StartTerminalGraphics detects what the terminal can do and settles the mode,
 * and must run before anything is drawn. RefreshTerminalGraphics then checks the screen at a
 * limited pace, renders it when the change count has moved, and sends a picture if the pixels
 * differ from the last one. A new size or mode goes through PlacePicture, which drops the canvas;
 * the next DrawFrame builds another to the new layout.
 */
#include "platform/host/terminal_graphics.h"

#include <chafa.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/host/screen_image.h"
#include "platform/host/terminal_cells.h"
#include "platform/host/terminal_output.h"
#include "platform/host/video_state.h"
#include "platform/timer.h"

namespace platform::host {
namespace {

constexpr uint64_t kFrameMicros = 50000;   // 20 pictures a second at most
// A screen that changes all the time (the contents screen's colour cycle)
// gets at most a third of the time for its pictures: on a large terminal
// they come less often.
constexpr uint64_t kWorkShare = 3;
constexpr const char* kBeginUpdate = "\x1b[?2026h";   // the terminal shows a picture whole
constexpr const char* kEndUpdate = "\x1b[?2026l";
constexpr const char* kDeleteImages = "\x1b_Ga=d,d=A\x1b\\";

struct NamedMode {
  const char* name;
  TerminalPictures pictures;
  bool automatic;
};
// The picture kind beside auto is not used: ChosenTerminalPictures returns before reading it, and
// detection decides.
constexpr NamedMode kModes[] = {{"auto", TerminalPictures::Symbols, true},
                                {"sixel", TerminalPictures::Sixel, false},
                                {"kitty", TerminalPictures::Kitty, false},
                                {"symbols", TerminalPictures::Symbols, false},
                                {"off", TerminalPictures::Off, false}};

TerminalPictures pictures = TerminalPictures::Off;
// True while the mode was detected and not named by the user; TerminalOffersSixels may change it
// only then.
bool automatic = false;
ChafaTermInfo* termInfo = nullptr;
ColourDepth depth = ColourDepth::Direct;
bool linuxConsole = false;
TerminalSize size;
// Zero until TerminalCellPixels brings a size.
int answeredCellWidth = 0, answeredCellHeight = 0;
PictureLayout layout;
ChafaCanvas* canvas = nullptr;
ScreenImage image;
// The pixels of the last picture sent, to be compared only while shownValid is set.
std::vector<uint32_t> shownPixels;
bool shownValid = false;
std::vector<uint8_t> rgb;
SymbolFrame shownCells;
uint64_t lastCheck = 0;             // when the screen was last compared
uint64_t checkedChanges = 0;        // the video card's change count then
uint64_t frameGap = kFrameMicros;   // wait between two comparisons
bool anyCheck = false;

// The name must match exactly, in lower case; anything else gives null.
const NamedMode* FindMode(std::string_view text) {
  for (const NamedMode& mode : kModes)
    if (text == mode.name) return &mode;
  return nullptr;
}

bool PixelPictures() {
  return pictures == TerminalPictures::Sixel || pictures == TerminalPictures::Kitty;
}

// The record of what is shown goes with the canvas: a picture of another size or kind cannot be
// compared with the old one.
void DropCanvas() {
  if (canvas) chafa_canvas_unref(canvas);
  canvas = nullptr;
  shownValid = false;
  shownCells = SymbolFrame{};
}

// Needed after every change of size, cell size or mode, as the layout depends on all three.
void PlacePicture() {
  int width = 8, height = 16;
  CellPixels(size, answeredCellWidth, answeredCellHeight, width, height);
  layout = FitPicture(size, width, height, PixelPictures());
  DropCanvas();
}

ChafaSymbolMap* SymbolsFor() {
  ChafaSymbolMap* map = chafa_symbol_map_new();
  // The Linux console's fonts have the half blocks but few other symbols.
  int tags = linuxConsole ? CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_SPACE
                          : CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER |
                                CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_QUAD |
                                CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_SOLID;
  chafa_symbol_map_add_by_tags(map, static_cast<ChafaSymbolTags>(tags));
  // A wide character would take two columns, while each cell of a SymbolFrame stands for one.
  chafa_symbol_map_remove_by_tags(map, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_WIDE |
                                                                    CHAFA_SYMBOL_TAG_BAD));
  return map;
}

void MakeCanvas() {
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, layout.columns, layout.rows);
  chafa_canvas_config_set_cell_geometry(config, layout.cellWidth, layout.cellHeight);
  // A low work factor trades some picture quality for speed, which also shortens the wait between
  // pictures.
  chafa_canvas_config_set_work_factor(config, 0.2f);
  if (pictures == TerminalPictures::Symbols) {
    chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
    // The colour mode must agree with depth, because ReadCells and AppendColour read the canvas
    // colours by it. The 240 colour mode avoids the first 16 palette entries, which differ from
    // terminal to terminal.
    chafa_canvas_config_set_canvas_mode(
        config, depth == ColourDepth::Direct       ? CHAFA_CANVAS_MODE_TRUECOLOR
                : depth == ColourDepth::Indexed256 ? CHAFA_CANVAS_MODE_INDEXED_240
                                                   : CHAFA_CANVAS_MODE_INDEXED_16);
    ChafaSymbolMap* map = SymbolsFor();
    chafa_canvas_config_set_symbol_map(config, map);
    // Gives back the reference made in SymbolsFor; the config is released in the same way once the
    // canvas exists.
    chafa_symbol_map_unref(map);
  } else {
    chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_pixel_mode(config, pictures == TerminalPictures::Sixel
                                                   ? CHAFA_PIXEL_MODE_SIXELS
                                                   : CHAFA_PIXEL_MODE_KITTY);
  }
  canvas = chafa_canvas_new(config);
  chafa_canvas_config_unref(config);
}

SymbolFrame ReadCells() {
  SymbolFrame frame;
  frame.columns = layout.columns;
  frame.rows = layout.rows;
  frame.cells.resize(static_cast<size_t>(frame.columns) * frame.rows);
  for (int y = 0; y < frame.rows; ++y)
    for (int x = 0; x < frame.columns; ++x) {
      SymbolCell& cell = frame.cells[static_cast<size_t>(y) * frame.columns + x];
      int fg = 0, bg = 0;
      // Direct colour needs 0xRRGGBB values, the other depths the palette indices themselves, as
      // AppendColour writes them out unchanged.
      if (depth == ColourDepth::Direct)
        chafa_canvas_get_colors_at(canvas, x, y, &fg, &bg);
      else
        chafa_canvas_get_raw_colors_at(canvas, x, y, &fg, &bg);
      cell.character = chafa_canvas_get_char_at(canvas, x, y);
      // Chafa reports a transparent colour as -1, which is drawn as colour 0.
      cell.foreground = static_cast<uint32_t>(fg < 0 ? 0 : fg);
      cell.background = static_cast<uint32_t>(bg < 0 ? 0 : bg);
    }
  return frame;
}

void DrawFrame(std::string& out) {
  if (!canvas) MakeCanvas();
  rgb.resize(image.pixels.size() * 3);
  // Splits each 0xRRGGBB pixel into three bytes, red first: 0x112233 becomes 0x11, 0x22, 0x33.
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    uint32_t p = image.pixels[i];
    rgb[i * 3] = static_cast<uint8_t>(p >> 16);
    rgb[i * 3 + 1] = static_cast<uint8_t>(p >> 8);
    rgb[i * 3 + 2] = static_cast<uint8_t>(p);
  }
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGB8, rgb.data(), image.width, image.height,
                               image.width * 3);
  if (pictures == TerminalPictures::Symbols) {
    SymbolFrame next = ReadCells();
    AppendChangedCells(out, shownCells, next, layout.column, layout.row, depth);
    // From here on the new cells count as shown, so the caller has to send what was appended to
    // out.
    shownCells = std::move(next);
    return;
  }
  // Kitty images lie apart from the text and would otherwise pile up behind each new picture.
  if (pictures == TerminalPictures::Kitty) out += kDeleteImages;
  out += "\x1b[" + std::to_string(layout.row) + ';' + std::to_string(layout.column) + 'H';
  GString* printed = chafa_canvas_print(canvas, termInfo);
  out.append(printed->str, printed->len);
  // TRUE frees the characters along with the string, so they must be copied to out first.
  g_string_free(printed, TRUE);
}

}  // namespace

bool IsTerminalGraphicsMode(std::string_view text) { return FindMode(text) != nullptr; }

// The option goes before the environment, and an option of auto keeps the environment from being
// read. False means that detection should decide; chosen is then left alone.
bool ChosenTerminalPictures(const std::string& option, const char* environment,
                            TerminalPictures& chosen) {
  const NamedMode* mode = option.empty() ? nullptr : FindMode(option);
  if (!mode && environment && *environment) {
    mode = FindMode(environment);
    if (!mode)
      std::fprintf(stderr, "taviron4: TAVIRON_TERM_GRAPHICS='%s' is not auto, sixel, kitty, "
                   "symbols or off; taking auto\n", environment);
  }
  if (!mode || mode->automatic) return false;
  chosen = mode->pictures;
  return true;
}

void StartTerminalGraphics(const std::string& option, const TerminalSize& terminalSize) {
  chafa_set_n_threads(1);   // the reader's loop is the only one; no pool of workers
  gchar** environment = g_get_environ();
  termInfo = chafa_term_db_detect(chafa_term_db_get_default(), environment);
  g_strfreev(environment);
  // Takes the richest colours the terminal's description offers.
  depth = chafa_term_info_have_seq(termInfo, CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT) ? ColourDepth::Direct
          : chafa_term_info_have_seq(termInfo, CHAFA_TERM_SEQ_SET_COLOR_FGBG_256)
              ? ColourDepth::Indexed256
              : ColourDepth::Indexed16;
  const char* term = std::getenv("TERM");
  // Compares the first five letters, so names that go on after linux match too.
  linuxConsole = term && std::strncmp(term, "linux", 5) == 0;
  automatic = !ChosenTerminalPictures(option, std::getenv("TAVIRON_TERM_GRAPHICS"), pictures);
  // Kitty images are preferred, then sixels; characters remain for all other terminals.
  if (automatic)
    pictures = chafa_term_info_have_seq(termInfo, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)
                   ? TerminalPictures::Kitty
               : chafa_term_info_have_seq(termInfo, CHAFA_TERM_SEQ_BEGIN_SIXELS)
                   ? TerminalPictures::Sixel
                   : TerminalPictures::Symbols;
  // A protocol asked for by name is spoken even where the description lacks it.
  ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
  // Must come after the tests above: the sequences added here would make the terminal seem to know
  // kitty images or sixels that its own description lacks.
  chafa_term_info_supplement(termInfo, fallback);
  chafa_term_info_unref(fallback);
  size = terminalSize;
  PlacePicture();
}

TerminalPictures ActiveTerminalPictures() { return pictures; }

// Raises a detected choice of characters to sixels. A mode named by the user and detected kitty
// images stay as they are.
void TerminalOffersSixels() {
  if (!automatic || pictures != TerminalPictures::Symbols) return;
  pictures = TerminalPictures::Sixel;
  PlacePicture();
}

void TerminalCellPixels(int width, int height) {
  // An answer without a usable size leaves the present layout in place.
  if (width <= 0 || height <= 0) return;
  answeredCellWidth = width;
  answeredCellHeight = height;
  PlacePicture();
}

void ResizeTerminalGraphics(const TerminalSize& terminalSize) {
  size = terminalSize;
  PlacePicture();
}

void RefreshTerminalGraphics(bool redrawAll, uint64_t now) {
  if (pictures == TerminalPictures::Off) return;
  // Done before the pace is tested, so a full redraw that is held back now still happens at a
  // later call.
  if (redrawAll) {
    shownValid = false;
    shownCells = SymbolFrame{};
  }
  if (anyCheck && now - lastCheck < frameGap) return;
  if (TerminalOutputPending()) return;   // the next check draws the newest screen
  // Set even when nothing gets drawn, as the pace applies to looking at the screen and not just to
  // sending pictures.
  lastCheck = now;
  anyCheck = true;
  // Nothing was drawn since the last look: the screen stands still.
  if (shownValid && GraphicsChanges() == checkedChanges) return;
  checkedChanges = GraphicsChanges();
  RenderScreen(image, false);
  // The change count can move while the visible picture stays the same; nothing is sent then.
  if (shownValid && image.pixels == shownPixels) return;
  std::string out = kBeginUpdate;
  uint64_t drawStart = NowMicros();
  DrawFrame(out);
  // A picture that took 40000 microseconds sets a gap of 120000; one that took 10000 would give
  // 30000, so the minimum of 50000 applies.
  frameGap = std::max(kFrameMicros, (NowMicros() - drawStart) * kWorkShare);
  out += kEndUpdate;
  TerminalSend(out);
  shownPixels = image.pixels;
  shownValid = true;
}

uint64_t TerminalGraphicsDue() {
  // An invalid picture is due even when the change count stands still, since the terminal has yet
  // to get it.
  if (pictures == TerminalPictures::Off || (shownValid && GraphicsChanges() == checkedChanges))
    return UINT64_MAX;
  // Before the first check the answer is 0, which means at once.
  return anyCheck ? lastCheck + frameGap : 0;
}

void LeaveTerminalGraphics() {
  // Kitty images need a command of their own to go away. The caller wipes the text cells.
  if (pictures == TerminalPictures::Kitty) TerminalSend(kDeleteImages);
  shownValid = false;
  shownCells = SymbolFrame{};
}

const PictureLayout& TerminalPictureLayout() { return layout; }

}  // namespace platform::host
