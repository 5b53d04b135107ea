/*
 * Passes the options screen's choices straight into the shared page-turn record.
 */
#include "picture/page_turn_options.h"

#include "picture/picture_state_writers.h"

void SetOptionsOpen(bool open) { WritablePageTurn().OptionsOpen = open; }
void SetRevealMode(uint16_t mode) { WritablePageTurn().RevealMode = mode; }
