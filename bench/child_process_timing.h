// Timing another program as a child process, for the peers the reader's
// own code is measured against.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ChildRun {
  bool started = false;  // false: the program could not be started (not on PATH)
  int exitCode = -1;
  double seconds = 0;  // wall time from the start to the end of the process
  std::string output;  // what it wrote on its standard output
};

// Runs arguments[0], found on PATH, with the others, its environment this
// process's with `environment` set on top, its standard error discarded.
ChildRun RunChild(const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& environment = {});
