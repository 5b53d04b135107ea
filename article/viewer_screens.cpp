/*
 * Holds one copied set of screens, all null until one is installed.
 */
#include "article/viewer_screens.h"

namespace {
ViewerScreens installed;
}  // namespace

void InstallViewerScreens(const ViewerScreens& screens) { installed = screens; }
const ViewerScreens& InstalledViewerScreens() { return installed; }

void OpenViewerScreen(void (*screen)()) {
  if (screen) screen();
}
