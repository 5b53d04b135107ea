// Writable picture records: for picture/ itself, which owns them, and for
// the tests and benchmarks that stage a situation.
#pragma once

#include "picture/free_slots.h"
#include "picture/page_turn.h"

PageTurnState& WritablePageTurn();
FreeSlotState& WritableFreeSlotUse();
