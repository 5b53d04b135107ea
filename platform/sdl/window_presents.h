// When the window presents: once what it shows changed since it last
// presented (the frame buffer taken for drawing, the colour table, the
// display start, the mode, the text screen, the blink of the text cursor),
// and no sooner than a present gap after that present. A screen that
// stands still is not presented again.
#pragma once

#include <cstdint>

#include "platform/host/screen_image.h"

namespace platform::sdl {

class WindowPresents {
 public:
  // Something to show that the last present did not.
  bool Changed(uint64_t nowMicros) const;
  // Changed, and the gap since the last present is over.
  bool Due(uint64_t nowMicros) const;
  // The graphics screen changed its colours since the last present, and
  // nothing else.
  bool OnlyColoursChanged(uint64_t nowMicros) const;
  // When Due turns true with nothing more drawn: at the end of the gap for
  // a change waiting, at the next blink of a text cursor shown;
  // UINT64_MAX when nothing is to come.
  uint64_t NextDue(uint64_t nowMicros) const;
  void Presented(uint64_t nowMicros);

 private:
  struct Look {
    host::ScreenChanges changes;
    bool cursorOn = false;
    bool operator==(const Look&) const = default;
  };
  static Look LookAt(uint64_t nowMicros);
  uint64_t GapEnd() const;

  Look shown_;
  bool presented_ = false;
  uint64_t lastPresent_ = 0;
};

}  // namespace platform::sdl
