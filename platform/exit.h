// Ending the run: every way out of the program comes through here, and
// gives back what the run took.
#pragma once

#include <cstdint>

namespace platform {

// What a run takes and gives back, in the order the way out gives it back:
// the pointer's images, the shared buffers, the issue's tables, extended
// memory, then the interrupt handlers and the sound library, and the video
// mode last, so that nothing of the program outlives it.
enum class ReleaseStage : uint8_t {
  CursorImages,
  SharedBuffers,
  IssueTables,
  ExtendedMemory,
  TimerTick,
  SoundLibrary,
  KeyboardHandler,
  VideoMode,
};

// A module that takes a resource registers, when it takes it, the operation
// that gives it back. Every release runs once, on whichever way out comes
// first: stage by stage, and within a stage the last registered first.
// Registering a release that is waiting already changes nothing.
using Release = void (*)();
void RegisterRelease(ReleaseStage stage, const char* name, Release release);

// Runs the waiting releases of the stages up to last, in order, and forgets
// them. A way out that has steps of its own between the stages (the normal
// quit's fade and closing) runs the stages before them first.
void RunReleasesUpTo(ReleaseStage last);

// Runs every waiting release, brings the terminal back to a usable state,
// closes the window and ends the process with the given code. Headless runs
// stopped by --max-ticks end with exit code 3 instead.
[[noreturn]] void ExitProgram(int code);

// The end of a file error that no message of its own reports: text mode,
// the error number on the console, exit code 0.
[[noreturn]] void IoErrorStop(int error);

// Tests install a hook that runs after the releases and may leave by
// throwing, so that a module's fatal path can be checked in-process; and
// one that sees the name of every release as it runs. Null removes them.
using ExitHook = void (*)(int code);
void SetExitHook(ExitHook hook);
using ReleaseObserver = void (*)(const char* name);
void SetReleaseObserver(ReleaseObserver observer);

}  // namespace platform
