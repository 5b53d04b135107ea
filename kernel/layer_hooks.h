// The operations of the upper layers that the lower ones reach through
// hooks (the quit that the screens' exits call, ...), installed at the start
// of the run, and by the tests before they start any module.
#pragma once

void InstallLayerHooks();
