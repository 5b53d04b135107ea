/*
 * Runs the reader as a child on a pseudo-terminal and gathers its output until the terminal closes
 * or the deadline passes. Input is held back until its cue has appeared in that output; afterwards
 * the child is reaped and its status becomes the exit code. The text helpers then search the
 * gathered bytes.
 */
#include "tests/terminal_pty_fixture.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>

#include "tests/run_reader.h"

namespace terminal_testing {

TerminalRun RunInTerminal(const std::vector<std::string>& args, const std::string& cwd,
                          int columns, int rows, const TerminalInput& input,
                          int timeoutSeconds) {
  TerminalRun run;
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  // The exit code is still -1 here, which no finished child can give.
  if (pid < 0) return run;
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    // Inherited variables would let the machine running the tests influence which display or
    // pictures the reader picks.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TAVIRON_TERM_GRAPHICS",
                             "COLORTERM", "TERM_PROGRAM", "KITTY_WINDOW_ID", "TMUX"})
      unsetenv(name);
    testing_support::ExecReader(args);
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool sent = input.bytes.empty();
  char buffer[65536];
  for (;;) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{master, POLLIN, 0};
    // The 100 ms limit brings a silent child back to the deadline check.
    if (poll(&p, 1, 100) <= 0) continue;
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;   // EIO: the program and its terminal are gone
    run.out.append(buffer, static_cast<size_t>(n));
    // Searches all the output so far, because a read may end in the middle of the cue.
    if (!sent && run.out.find(input.after) != std::string::npos) {
      sent = write(master, input.bytes.data(), input.bytes.size()) ==
             static_cast<ssize_t>(input.bytes.size());
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  // A child ended by a signal gives 128 plus its number, so one killed at the deadline gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

std::vector<CursorMove> CursorMoves(const std::string& out) {
  static const std::regex kMove("\x1b\\[([0-9]+);([0-9]+)H");
  std::vector<CursorMove> moves;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), kMove); it != std::sregex_iterator();
       ++it)
    moves.push_back(CursorMove{std::stoi((*it)[1]), std::stoi((*it)[2])});
  return moves;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // Steps on by one character, so overlapping matches count too: "aa" is found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace terminal_testing
