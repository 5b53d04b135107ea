#include "kernel/fatal_exit.h"

#include "kernel/machine_release.h"
#include "platform/exit.h"

void FatalExit() {
  GiveMachineBack();
  platform::ExitProgram(0);
}
