// What the options panel leaves behind when it closes: its switches and
// save format taken into the settings with what follows from them, and
// the settings file written when the reader asked for it.
#pragma once

#include "settings/options/options_controls.h"

// The six switches from the check boxes (the CD player's autoPlay with
// box 6), Article_Save_Format from group 2, the list colours from the
// colour scheme, and the next page revealed by the wipe again.
void ApplyOptions(const OptionsPanel& panel);

// Writes the settings file. One that cannot be written is told in a
// message box: the changes then hold for this run only.
void SaveOptions();
