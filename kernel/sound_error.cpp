/*
 * Polls soundErrorRaised and, when it is set, gives the machine back before exiting.
 */
#include "kernel/sound_error.h"

#include "kernel/machine_release.h"
#include "kernel/run_flags.h"
#include "platform/exit.h"

void CheckSoundError() {
  if (soundErrorRaised) SoundErrorExit();
}

void SoundErrorExit() {
  GiveMachineBack();
  platform::ExitProgram(0);
}
