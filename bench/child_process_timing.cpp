/*
 * Runs a program to its end and returns its output, exit code and wall time. RunChild copies the
 * arguments and the environment, spawns the child with its standard output on a pipe, drains the
 * pipe and then waits for the child.
 */
#include "bench/child_process_timing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

extern char** environ;

namespace {

// This process's environment with the given variables set.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& overrides) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    const std::string name(*entry, equals ? equals - *entry : std::strlen(*entry));
    if (!overrides.count(name)) entries.emplace_back(*entry);
  }
  for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers lead into the strings themselves, so the vector must outlive them unchanged; the
// closing null ends argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& environment) {
  ChildRun run;
  int pipeEnds[2];
  // O_CLOEXEC closes both pipe ends in the child at exec; the copy made on STDOUT_FILENO stays
  // open.
  if (arguments.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
  std::vector<std::string> argumentCopies = arguments;
  std::vector<std::string> environmentEntries = EnvironmentWith(environment);
  std::vector<char*> argv = Pointers(argumentCopies), envp = Pointers(environmentEntries);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, read would never report the end of the output.
  close(pipeEnds[1]);
  if (failed == 0) {
    char buffer[4096];
    // Read before waitpid: a child that fills the pipe blocks until it is emptied.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
      run.output.append(buffer, n);
    int status = 0;
    waitpid(child, &status, 0);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.started = true;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(pipeEnds[0]);
  return run;
}
