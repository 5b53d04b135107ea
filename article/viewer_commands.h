// One turn of the article viewer: the wait for input, then the pop-up, the
// keyboard selection, the described pictures, the links, Back, and the
// keys and buttons of the article screen, in that order.
#pragma once

void RunViewerTurn();
