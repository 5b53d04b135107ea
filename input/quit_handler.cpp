/*
 * Runs the installed quit sequence, if there is one, then ends the program with code 0.
 */
#include "input/quit_handler.h"

#include "platform/exit.h"

namespace {
QuitSequence quitSequence = nullptr;
}  // namespace

void InstallQuitSequence(QuitSequence sequence) { quitSequence = sequence; }

void Quit(bool bossKey) {
  if (quitSequence) quitSequence(bossKey);
  platform::ExitProgram(0);
}

void FatalExit() { Quit(false); }
