#include "ui/edit_line.h"

// Nothing is typed yet: the field answers its starting text at once.
std::string EditLine(uint16_t, uint16_t, int, uint8_t, const std::string& initial, int) {
  return initial;
}
