/*
 * Holds the run's single set of flags: Flags reads it, while WritableRunFlags and the setters
 * change that same object, so changes show at once.
 */
#include "settings/run_flags.h"

#include <utility>

#include "settings/settings_state_writers.h"

namespace {
RunFlags flags;
}  // namespace

const RunFlags& Flags() { return flags; }
RunFlags& WritableRunFlags() { return flags; }

void SetExternalMode(bool external, std::string fileName) {
  flags.externalMode = external;
  flags.externalFileName = std::move(fileName);
}

void BeginRestoringState() { flags.restoringState = true; }
void EndRestoringState() { flags.restoringState = false; }
