/*
 * Turns a sound library error code into a message and the end of the run. CheckSoundResult passes
 * a failing code to ReportSoundError, which raises soundErrorRaised, and the CheckSoundError that
 * follows sees the flag and exits. RaiseSoundError alone has the same effect at the next check,
 * but without a message.
 */
#include "sound/sound_error.h"

#include "graphics/screen.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "sound/sound_library.h"

namespace {

bool soundErrorRaised = false;

void WriteLines(uint8_t colour, const char* first, const char* second) {
  platform::ConsoleTextColour(colour);
  platform::ConsoleWriteLine(first);
  platform::ConsoleWriteLine(second);
}

}  // namespace

void RaiseSoundError() { soundErrorRaised = true; }
void ClearSoundError() { soundErrorRaised = false; }

void CheckSoundError() {
  if (soundErrorRaised) SoundErrorExit();
}

void CheckSoundResult(int error) {
  if (error != kSoundOk) ReportSoundError(error);
  CheckSoundError();
}

void ReportSoundError(int error) {
  // Detaches the music before the message is written. Its result is not passed to
  // CheckSoundResult, which calls this function for errors.
  CloseSound();
  RaiseSoundError();
  // Must come before the first console line, since the message belongs on the text screen. During
  // start-up text mode is still on and nothing changes.
  if (platform::InGraphicsMode()) RestoreTextMode();
  platform::ConsoleWriteLine();
  switch (error) {
    case kSoundOutOfMemory:
      // The second literal is split after its first escape because the "b" that follows would
      // otherwise be read as one more hex digit.
      WriteLines(platform::kLightRed, "Nincs el\x82g konvencion\xA0lis mem\xA2ria a zen\x82hez.",
                 "Pr\xA2"
                 "b\xA0ld \xA3rja EMS mem\xA2ri\xA0val!");
      break;
    case kSoundDeviceFailure:
      WriteLines(platform::kLightRed, "Nem siker\x81lt er\x82rnem a Hangk\xA0rty\xA0t.",
                 "V\xA0ltoztasd meg a be\xA0ll\xA1t\xA0sokat vagy v\xA0lassz egy m\xA0sik "
                 "hangk\xA0rty\xA0t!");
      WriteLines(platform::kLightGrey,
                 "A be\xA0ll\xA1t\xA0sok megv\xA0ltoztat\xA0s\xA0hoz \xA1gy ind\xA1sd az "
                 "\xA3js\xA0got: TAVIRON4 /setup",
                 "(A g\x82pet aj\xA0nlott el\x93tte \xA3jraind\xA1tani)");
      break;
    default:
      platform::ConsoleTextColour(platform::kLightRed);
      platform::ConsoleWriteLine("Hangrendszer hiba: " + SoundErrorText(error));
      break;
  }
  platform::ConsoleTextColour(platform::kLightGrey);
}

void SoundErrorExit() {
  platform::RunReleasesUpTo(platform::ReleaseStage::VideoMode);
  TextCursorOn();
  platform::ExitProgram(0);
}
