#include "kernel/layer_hooks.h"

#include "input/quit_handler.h"
#include "kernel/quit.h"

void InstallLayerHooks() { InstallQuitSequence(&QuitMagazine); }
