// Writable settings records: for settings/ itself, which owns them, and for
// the tests and benchmarks that stage a situation.
#pragma once

#include "settings/run_flags.h"
#include "settings/settings_file.h"

Settings& WritableSettings();
RunFlags& WritableRunFlags();
