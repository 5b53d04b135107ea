// Runs the taviron4 binary in a pseudo-terminal, as a reader at a terminal
// would, and collects everything it drew there.
#pragma once

#include <string>
#include <vector>

namespace terminal_testing {

struct TerminalRun {
  int exitCode = -1;
  std::string out;   // the bytes the terminal received
};

struct TerminalInput {
  std::string after;   // sent once this appears in the output
  std::string bytes;
};

// Runs taviron4 with args in directory cwd on a terminal of columns x rows
// (TERM=xterm-256color, no display); a run past timeoutSeconds is killed.
TerminalRun RunInTerminal(const std::vector<std::string>& args, const std::string& cwd,
                          int columns, int rows, const TerminalInput& input = {},
                          int timeoutSeconds = 60);

// The positions of every cursor move ("ESC [ row ; column H") in out.
struct CursorMove {
  int row, column;
};
std::vector<CursorMove> CursorMoves(const std::string& out);

size_t Count(const std::string& text, const std::string& part);

}  // namespace terminal_testing
