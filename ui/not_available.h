// What a screen that this reader does not offer shows instead: a notice
// that the function is not available, and the bottom bar back as its
// buttons' states call for (the caller showed the button that opened the
// screen pressed).
#pragma once

void ShowNotAvailable();
