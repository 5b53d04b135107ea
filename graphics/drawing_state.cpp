#include "graphics/drawing_state.h"

uint8_t DrawColor = 15;
uint8_t BackColor = 1;
uint8_t Transparent = 1;

void ResetDrawingState() {
  DrawColor = 15;
  BackColor = 1;
  Transparent = 1;
}
