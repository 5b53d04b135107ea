#include "sound/sound_error.h"

#include "graphics/screen.h"
#include "platform/exit.h"

namespace {
bool soundErrorRaised = false;
}  // namespace

void RaiseSoundError() { soundErrorRaised = true; }
void ClearSoundError() { soundErrorRaised = false; }

void CheckSoundError() {
  if (soundErrorRaised) SoundErrorExit();
}

void SoundErrorExit() {
  platform::RunReleasesUpTo(platform::ReleaseStage::VideoMode);
  TextCursorOn();
  platform::ExitProgram(0);
}
