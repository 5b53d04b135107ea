// Writable user-interface records: for ui/ itself, which owns them, and for
// the tests and benchmarks that stage a situation on the screen.
#pragma once

#include "ui/background_picture.h"
#include "ui/position_bar.h"
#include "ui/ui_state.h"

UiState& WritableUi();
PositionBarState& WritablePositionBar();
BackgroundPictureState& WritableBackgroundPicture();
