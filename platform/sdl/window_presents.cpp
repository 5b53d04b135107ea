/*
 * Decides when to present by comparing the screen's present look, its change record and the
 * cursor's blink state, with the look stored by Presented. Presented must follow each present, or
 * the same change stays due.
 */
#include "platform/sdl/window_presents.h"

#include <algorithm>

namespace platform::sdl {
namespace {

// About a frame: a screen that changes all the time is shown 60 times a
// second and no more.
constexpr uint64_t kPresentGapMicros = 16000;

}  // namespace

WindowPresents::Look WindowPresents::LookAt(uint64_t now) {
  return Look{host::CurrentScreenChanges(), host::TextCursorShownAt(now)};
}

uint64_t WindowPresents::GapEnd() const {
  // 0 before the first present, which is therefore due at once; after one at 100000 the gap ends
  // at 116000.
  return presented_ ? lastPresent_ + kPresentGapMicros : 0;
}

bool WindowPresents::Changed(uint64_t now) const { return !presented_ || LookAt(now) != shown_; }

bool WindowPresents::Due(uint64_t now) const { return Changed(now) && now >= GapEnd(); }

bool WindowPresents::OnlyColoursChanged(uint64_t now) const {
  Look look = LookAt(now);
  if (!presented_ || !look.changes.graphics || look.changes.colours == shown_.changes.colours)
    return false;
  // With the colours made equal, the comparison tests everything else.
  look.changes.colours = shown_.changes.colours;
  return look == shown_;
}

uint64_t WindowPresents::NextDue(uint64_t now) const {
  if (Changed(now)) return std::max(now, GapEnd());
  if (host::TextCursorBlinks()) return std::max(host::NextCursorBlinkMicros(now), GapEnd());
  return UINT64_MAX;
}

void WindowPresents::Presented(uint64_t now) {
  shown_ = LookAt(now);
  presented_ = true;
  lastPresent_ = now;
}

}  // namespace platform::sdl
