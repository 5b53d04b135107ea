/*
 * Loads a script into steps and carries them out as the caller's clock advances. Load must come
 * first; RunDue is then called again and again with the current time and runs steps until a wait
 * puts readyAt_ in the future. Input steps go to the host's input functions, while shots, texts
 * and audio become files in the shots directory. A file that cannot be written is reported and the
 * script goes on.
 */
#include "platform/host/script_player.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/console.h"
#include "platform/host/audio_capture.h"
#include "platform/host/cd_drive.h"
#include "platform/host/host_input.h"
#include "platform/host/png_writer.h"
#include "platform/host/screen_image.h"
#include "platform/timer.h"

namespace platform::host {

bool ScriptPlayer::Load(const Options& options) {
  shotsDir_ = options.shotsDir;
  // Without a script the step list stays empty, so Finished is true from the start.
  if (options.scriptFile.empty()) return true;
  std::ifstream in(options.scriptFile, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "taviron4: cannot read the script %s\n", options.scriptFile.c_str());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  if (!ParseScript(text.str(), steps_, error)) {
    std::fprintf(stderr, "taviron4: %s: %s\n", options.scriptFile.c_str(), error.c_str());
    return false;
  }
  // Keeping must begin before the first step runs, or the sound heard ahead of the audio step
  // would be missing.
  for (const ScriptStep& step : steps_)
    if (step.kind == ScriptStep::Audio) KeepHeardAudio();
  return true;
}

void ScriptPlayer::RunDue(uint64_t now) {
  constexpr double kTickMicros = 1e6 / kTicksPerSecond;
  while (next_ < steps_.size() && now >= readyAt_) {
    const ScriptStep& step = steps_[next_++];
    switch (step.kind) {
      case ScriptStep::Wait:
        // The wait counts from this call, not from when the step was due, so a late call shifts
        // all that follows. A wait of 0 leaves readyAt_ at now and the loop goes on.
        readyAt_ = now + static_cast<uint64_t>(step.ticks * kTickMicros);
        break;
      case ScriptStep::KeyDown: HostKey(step.make, step.extended, true); break;
      case ScriptStep::KeyUp: HostKey(step.make, step.extended, false); break;
      case ScriptStep::MoveTo: HostMouseMoveTo(step.x, step.y); break;
      case ScriptStep::ButtonDown:
        // The host gets the full set of held buttons: with left (1) down, pressing right (2) sends
        // 3, and releasing left then sends 2.
        buttons_ |= step.button;
        HostMouseButtons(buttons_);
        break;
      case ScriptStep::ButtonUp:
        buttons_ &= static_cast<uint16_t>(~step.button);
        HostMouseButtons(buttons_);
        break;
      case ScriptStep::Close: HostQuit(); break;
      case ScriptStep::Shot: WriteShot(step.name); break;
      case ScriptStep::Text: WriteText(step.name); break;
      case ScriptStep::Audio: WriteAudio(step.name); break;
      case ScriptStep::Eject: EjectCdDisc(); break;
      case ScriptStep::Insert: InsertCdDisc(step.name); break;
    }
  }
}

void ScriptPlayer::WriteShot(const std::string& name) {
  ScreenImage image;
  RenderScreen(image, false);
  std::string path = shotsDir_ + "/" + name + ".png";
  if (!WritePng(path, image)) std::fprintf(stderr, "taviron4: cannot write %s\n", path.c_str());
}

void ScriptPlayer::WriteText(const std::string& name) {
  std::string path = shotsDir_ + "/" + name + ".txt";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << ConsoleText();
  // A failed open leaves the stream failed as well, so this one test covers both opening and
  // writing.
  if (!out) std::fprintf(stderr, "taviron4: cannot write %s\n", path.c_str());
}

void ScriptPlayer::WriteAudio(const std::string& name) {
  std::string path = shotsDir_ + "/" + name + ".wav";
  if (!WriteHeardAudio(path)) std::fprintf(stderr, "taviron4: cannot write %s\n", path.c_str());
}

}  // namespace platform::host
