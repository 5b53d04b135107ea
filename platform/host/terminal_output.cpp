#include "platform/host/terminal_output.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace platform::host {
namespace {

int fd = -1;
bool ownFd = false;
std::string pending;
size_t sent = 0;   // bytes of pending already written

void Compact() {
  if (sent == pending.size()) {
    pending.clear();
    sent = 0;
  } else if (sent > 65536) {
    pending.erase(0, sent);
    sent = 0;
  }
}

}  // namespace

void OpenTerminalOutput() {
  std::fflush(stdout);
  // A file description of our own, so that O_NONBLOCK reaches neither
  // standard input nor the shell after the exit.
  const char* name = ttyname(STDOUT_FILENO);
  fd = name ? open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
  ownFd = fd >= 0;
  if (!ownFd) fd = STDOUT_FILENO;
}

void TerminalSend(std::string_view bytes) {
  if (fd < 0) return;
  pending.append(bytes);
  TerminalOutputPending();
}

bool TerminalOutputPending() {
  if (fd < 0) return false;
  while (sent < pending.size()) {
    if (!ownFd) {
      pollfd p{fd, POLLOUT, 0};
      if (poll(&p, 1, 0) <= 0) break;
    }
    size_t chunk = ownFd ? pending.size() - sent : std::min<size_t>(pending.size() - sent, 512);
    ssize_t n = write(fd, pending.data() + sent, chunk);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        pending.clear();   // the terminal is gone: nobody reads the rest
        sent = 0;
      }
      break;
    }
  }
  Compact();
  return sent < pending.size();
}

void TerminalOutputDrain() {
  while (TerminalOutputPending()) {
    pollfd p{fd, POLLOUT, 0};
    if (poll(&p, 1, 1000) <= 0) break;   // a terminal that takes nothing for a second
  }
}

void TerminalOutputDiscard() {
  pending.clear();
  sent = 0;
}

void CloseTerminalOutput() {
  TerminalOutputDrain();
  if (ownFd) close(fd);
  fd = -1;
  ownFd = false;
  pending.clear();
  sent = 0;
}

}  // namespace platform::host
