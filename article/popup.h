// A labelled section shown in a box over the page (a "!!" link target):
// the ViewRange is already that of the label.
#pragma once

// Measures the section, dims the box's area, frames it in colour 131 and
// draws the section's first page inside it, in one column even when the
// section is set in two.
void ShowPopup();
