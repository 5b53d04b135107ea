// Bringing the backend down at the end of the run.
#pragma once

namespace platform::host {

// Closes the audio (its recording finished), the window and the terminal
// mirror; may replace the exit code (a headless run past --max-ticks).
void StopPlatform(int& exitCode);

}  // namespace platform::host
