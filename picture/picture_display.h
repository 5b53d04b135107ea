// ShowPicture: the one way an embedded picture of the issue reaches the
// FrameBuffer. Its flags choose how the colours are treated, for four uses:
// full-screen pictures with their own 256 colours, interface graphics with
// the colour indexes they store, the article background moved to entries
// 224-255, and article pictures and icons remapped into the free palette
// slots (picture/free_slots.h) and drawn keyed over what lies below.
//
// The work buffer and the image buffer are overwritten: a caller keeping
// something there saves it first.
#pragma once

#include <cstdint>
#include <string_view>

struct PictureFlags {
  bool ownPalette;  // the picture's palette goes to the display; centred on the screen
  bool opaque;      // every pixel drawn; otherwise KeyColour is left alone
  bool remap;       // colours moved into the free slots of the base palette
  bool shift16;     // colours 0-31 drawn as 224-255; colours 0-15 become BackgroundColours
};

constexpr PictureFlags kFullScreenPicture{true, true, false, false};
constexpr PictureFlags kInterfacePicture{false, true, false, false};
constexpr PictureFlags kBackgroundPicture{false, true, false, true};
constexpr PictureFlags kRemappedPicture{false, false, true, false};

// The text area of an article ends above this line; every band of a
// remapped picture is cut there, so that no picture paints over the bottom
// bar, which the page redraw does not restore.
constexpr uint16_t kTextAreaEndLine = 421;

// LastPictureWidth and LastPictureHeight: the size of the last remapped
// picture, for the article's picture table.
uint16_t LastPictureWidth();
uint16_t LastPictureHeight();

// The message box that the errors below show (ui/message_box.h), installed
// at start-up; without it the run ends without a message.
using MessageBoxFn = void (*)(std::string_view text, uint8_t colour);
void InstallPictureMessageBox(MessageBoxFn show);

// Shows embedded file picture with its top-left corner at (x, y); a
// full-screen picture is centred, (x, y) adding to the centring, and the
// screen around it becomes colour 0 (DrawColor is 0 afterwards); it
// replaces whatever a list highlight lay on, which the caller tells the
// list selector. A remapped picture loads the palette of the screen that is
// up unless a fade-in is pending. A picture number that does not exist, or
// a remapped picture whose palette is all black, ends the program after a
// message box; a picture without image data ends it with a message on the
// text screen.
void ShowPicture(uint16_t x, uint16_t y, uint16_t picture, PictureFlags flags);
