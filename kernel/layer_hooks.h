// Where the layers meet upwards: the operations of the upper layers that the
// lower ones reach through hooks (the quit behind every screen's exit, the
// input wait's companions, the message box of a picture error, the column
// mode of the position bar, the article on the head line, the screens the
// article viewer opens). The start of the run installs them, and the tests
// run with them (tests/test_platform.cpp).
#pragma once

void InstallLayerHooks();
