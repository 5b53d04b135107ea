// The window backend comes from a module of its own, with SDL and the many
// libraries SDL takes (platform/CMakeLists.txt): a run loads it when it
// opens a window or the terminal screen, and a headless run never does.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/host/backend.h"

namespace platform::host {
namespace {

constexpr const char* kWindowModule = "taviron4-window.so";

// The folders the loader searches for the reader's own libraries, its run
// path (kernel/CMakeLists.txt) first. A dlopen by bare name would search
// those of whoever calls it, which a sanitizer's interceptor changes.
std::vector<std::filesystem::path> LibraryFolders() {
  std::vector<std::filesystem::path> folders;
  void* program = dlopen(nullptr, RTLD_NOW);
  Dl_serinfo size;
  if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) return folders;
  std::vector<char> bytes(size.dls_size);
  auto* info = reinterpret_cast<Dl_serinfo*>(bytes.data());
  *info = size;
  if (dlinfo(program, RTLD_DI_SERINFOSIZE, info) != 0 ||
      dlinfo(program, RTLD_DI_SERINFO, info) != 0)
    return folders;
  for (unsigned i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
  return folders;
}

// Where the reader's libraries are, then where the module is installed:
// an issue made with the reader of a build tree, read on a machine where
// the reader is installed, finds it there. Null with the loader's message
// when it is in none.
void* LoadWindowModule(std::string& failure) {
  std::vector<std::filesystem::path> folders = LibraryFolders();
  folders.emplace_back(TAVIRON_WINDOW_MODULE_DIR);
  failure = "not found";
  std::error_code error;
  for (const std::filesystem::path& folder : folders) {
    const std::filesystem::path path = folder / kWindowModule;
    if (!std::filesystem::exists(path, error)) continue;
    // Loaded for the rest of the run: the backend's code lives in it.
    if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
    failure = dlerror();
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const Options& options, bool& ok) {
  ok = false;
  std::string failure;
  void* module = LoadWindowModule(failure);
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
