// What a backend (window or headless) provides to the platform core.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio.h"
#include "platform/options.h"

namespace platform::host {

// Fills `frames` frames of the opened format into the device's buffer.
using DeviceFillFn = void (*)(uint8_t* bytes, int frames, void* context);

class Backend {
 public:
  virtual ~Backend() = default;
  // Takes in host events; headless also moves its clock on a little and
  // runs its script.
  virtual void PollEvents() = 0;
  virtual uint64_t NowMicros() = 0;
  // Blocks until the next frame boundary (real or virtual), then presents.
  virtual void WaitFrame() = 0;
  // Lets time pass without busy waiting, for up to the given microseconds.
  virtual void Idle(uint64_t micros) = 0;
  // Presents the screen when the last presentation is old enough.
  virtual void PresentIfDue() = 0;
  // Opens the audio device in format, still silent; blockFrames: the most
  // frames one fill asks for. False when no device can be opened.
  virtual bool OpenAudio(const AudioFormat& format, DeviceFillFn fill, void* context,
                         int& blockFrames) = 0;
  // The opened device starts asking for fills.
  virtual void StartAudio() {}
  virtual void CloseAudio() = 0;
  virtual void LockAudio() {}
  virtual void UnlockAudio() {}
  // Called once at exit; may replace the exit code.
  virtual void Shutdown(int& exitCode) = 0;
};

Backend& ActiveBackend();
bool HasBackend();

// The window (or terminal) backend, from the window module, which it loads
// first; null with a message on standard error when the module cannot be
// loaded.
std::unique_ptr<Backend> MakeSdlBackend(const Options& options, bool& ok);
std::unique_ptr<Backend> MakeHeadlessBackend(const Options& options, bool& ok);

// The window module's entry, exported under kWindowBackendEntry: a new
// backend, started (ok tells whether it could be), owned by the caller.
using WindowBackendEntry = Backend* (*)(const Options& options, bool& ok);
constexpr const char* kWindowBackendEntry = "MakeWindowBackend";

}  // namespace platform::host
