// Run-wide state of the start-up sequence (the command line, the setup),
// which every subsystem reads through Flags(). Only settings/ writes it; the
// start-up changes it through the operations below.
#pragma once

#include <string>

struct RunFlags {
  bool externalMode = false;       // "/V": the run shows one external text file
  bool restoringState = false;     // "/LOAD": a saved reading state is being resumed
  bool setupRanThisStart = false;  // the setup program ran during this start
  std::string externalFileName;    // the file named by "/V", at most 50 characters
};
const RunFlags& Flags();

// Start-up, from the command line: whether the run shows the external text
// file fileName ("/V") instead of the issue.
void SetExternalMode(bool external, std::string fileName);

// "/LOAD": a saved reading state is being resumed, until the saved article
// is open or the start-up goes on without it.
void BeginRestoringState();
void EndRestoringState();
