#include "settings/run_flags.h"

bool externalMode = false;
bool restoringState = false;
bool setupRanThisStart = false;
std::string externalFileName;
