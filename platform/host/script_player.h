// Plays an input script against a clock: keys, pointer moves, clicks, the
// CD drive's disc taken out and put in, and screen shots, text dumps and
// the audio heard into the shots directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/script.h"
#include "platform/options.h"

namespace platform::host {

class ScriptPlayer {
 public:
  // Reads --script FILE (nothing to play when none is given); false with a
  // message on standard error when it is unreadable or malformed. A script
  // that writes the audio heard has all of it kept from the start.
  bool Load(const Options& options);
  // Runs every step that is due at the given time.
  void RunDue(uint64_t nowMicros);
  // All steps ran and the last wait is over.
  bool Finished(uint64_t nowMicros) const {
    return next_ >= steps_.size() && nowMicros >= readyAt_;
  }
  // When the next step is due (meaningful while not finished).
  uint64_t NextDue() const { return readyAt_; }

 private:
  void WriteShot(const std::string& name);
  void WriteText(const std::string& name);
  void WriteAudio(const std::string& name);

  std::string shotsDir_;
  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  uint64_t readyAt_ = 0;
  uint16_t buttons_ = 0;
};

}  // namespace platform::host
