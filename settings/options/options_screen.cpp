#include "settings/options/options_screen.h"

#include "ui/not_available.h"

void OptionsScreen() { ShowNotAvailable(); }
