// The window backend comes from a module of its own, with SDL and the many
// libraries SDL takes (platform/CMakeLists.txt): a run loads it when it
// opens a window or the terminal screen, and a headless run never does. The
// module is part of the program's file, so that an issue, which is one
// file, opens its window on any machine with SDL.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "platform/host/backend.h"
#include "platform/host/memory_library.h"

// The module's file, put into the program when it is built.
asm(R"(
    .pushsection .rodata
    .balign 16
    .globl TavironWindowModule
    .type TavironWindowModule, @object
TavironWindowModule:
    .incbin ")" TAVIRON_WINDOW_MODULE_FILE R"("
    .globl TavironWindowModuleEnd
TavironWindowModuleEnd:
    .size TavironWindowModule, TavironWindowModuleEnd - TavironWindowModule
    .popsection
)");
extern "C" const uint8_t TavironWindowModule[];
extern "C" const uint8_t TavironWindowModuleEnd[];

namespace platform::host {
namespace {

constexpr const char* kWindowModule = "taviron4-window.so";

// Loaded once, for the rest of the run: the backend's code lives in it.
void* WindowModule(std::string& failure) {
  static void* module = nullptr;
  if (!module)
    module =
        LoadLibraryFromMemory(std::span<const uint8_t>(TavironWindowModule, TavironWindowModuleEnd),
                              kWindowModule, failure);
  return module;
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const Options& options, bool& ok) {
  ok = false;
  std::string failure;
  void* module = WindowModule(failure);
  if (!module) {
    std::fprintf(stderr, "taviron4: cannot open a window without %s (%s)\n", kWindowModule,
                 failure.c_str());
    return nullptr;
  }
  auto entry = reinterpret_cast<WindowBackendEntry>(dlsym(module, kWindowBackendEntry));
  if (!entry) {
    std::fprintf(stderr, "taviron4: %s has no %s\n", kWindowModule, kWindowBackendEntry);
    return nullptr;
  }
  return std::unique_ptr<Backend>(entry(options, ok));
}

}  // namespace platform::host
