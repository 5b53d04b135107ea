#include "platform/exit.h"

#include <cstdio>
#include <cstdlib>

#include "platform/host/backend.h"
#include "platform/host/platform_lifetime.h"

namespace platform {
namespace {
ExitHook exitHook = nullptr;
}

void SetExitHook(ExitHook hook) { exitHook = hook; }

void ExitProgram(int code) {
  if (exitHook) exitHook(code);
  host::StopPlatform(code);
  std::fflush(nullptr);
  std::exit(code);
}

}  // namespace platform
