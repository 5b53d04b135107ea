// The screens and savings that the article viewer opens but the layers
// above it own: the music and CD panel, the options screen, the find in the
// article, the article save, the saving of a link's embedded file and of
// the reading state. The start-up installs them; one that is not installed
// is not there (its key or button does nothing).
#pragma once

#include <string_view>

struct ViewerScreens {
  void (*musicPanel)() = nullptr;
  void (*optionsScreen)() = nullptr;
  void (*findInArticle)() = nullptr;
  void (*saveArticle)() = nullptr;
  // A link target of byte 0xFB, the file number and the name.
  void (*extractFileLink)(std::string_view target) = nullptr;
  // False when nothing was saved, so the reader goes on reading.
  bool (*saveReadingState)() = nullptr;
};
void InstallViewerScreens(const ViewerScreens& screens);
const ViewerScreens& InstalledViewerScreens();

// Opens the screen when it is installed.
void OpenViewerScreen(void (*screen)());
