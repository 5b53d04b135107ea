/*
 * Ends the program in a fixed order: registered releases run stage by stage, then the exit hook,
 * then the platform shutdown and std::exit. IoErrorStop takes the same way out after printing the
 * error in text mode.
 */
#include "platform/exit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/host/backend.h"
#include "platform/host/platform_lifetime.h"
#include "platform/video.h"

namespace platform {
namespace {

struct WaitingRelease {
  ReleaseStage stage;
  const char* name;
  Release release;
};

std::vector<WaitingRelease> waiting;  // in the order registered
ExitHook exitHook = nullptr;
ReleaseObserver releaseObserver = nullptr;

}  // namespace

void RegisterRelease(ReleaseStage stage, const char* name, Release release) {
  // A function already waiting is not added again, whatever stage or name comes with it.
  for (const WaitingRelease& entry : waiting)
    if (entry.release == release) return;
  waiting.push_back({stage, name, release});
}

void RunReleasesUpTo(ReleaseStage last) {
  for (int stage = 0; stage <= static_cast<int>(last); ++stage) {
    auto inStage = [stage](const WaitingRelease& entry) {
      return static_cast<int>(entry.stage) == stage;
    };
    // Within a stage the last registered goes first; the search restarts each time because a
    // release may have changed the list.
    for (auto found = std::find_if(waiting.rbegin(), waiting.rend(), inStage);
         found != waiting.rend(); found = std::find_if(waiting.rbegin(), waiting.rend(), inStage)) {
      // Forgotten before it runs: a release that ends the run itself (a
      // sound error while the music closes) leaves the rest to that way out.
      const WaitingRelease taken = *found;
      // A reverse iterator's base lies one past its element, so the next one's base is the element
      // itself.
      waiting.erase(std::next(found).base());
      if (releaseObserver) releaseObserver(taken.name);
      taken.release();
    }
  }
}

void SetExitHook(ExitHook hook) { exitHook = hook; }
void SetReleaseObserver(ReleaseObserver observer) { releaseObserver = observer; }

void ExitProgram(int code) {
  RunReleasesUpTo(ReleaseStage::VideoMode);
  if (exitHook) exitHook(code);
  host::StopPlatform(code);
  std::fflush(nullptr);
  std::exit(code);
}

void IoErrorStop(int error) {
  if (InGraphicsMode()) SetTextMode();
  ConsoleTextColour(kLightRed);
  // The literal is split because d is a hex digit and would be read as part of the escape before
  // it.
  ConsoleWriteLine("Hiba t\x94rt\x82nt egy file-m\x96velet k\x94zben. A hiba k\xA2" "dja: " +
                   std::to_string(error));
  ConsoleTextColour(kLightGrey);
  ExitProgram(0);
}

}  // namespace platform
