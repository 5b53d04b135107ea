// Tells a loop that only waits from one at work by its polls. A waiting
// loop polls again and again with nothing new in between: no input come in
// or taken, no tick, no change to what the monitor shows. After a run of
// such polls close together the backend may sleep until something can be
// new again; a run as close with news in between pauses for a moment
// only, so that no loop takes a whole core.
#pragma once

#include <cstdint>

namespace platform::host {

class PollPace {
 public:
  enum class Pause { None, Moment, UntilNews };

  // Called at every poll with the backend clock.
  Pause Poll(uint64_t nowMicros);
  // The pause is over: the polls after it start a new run.
  void Paused(uint64_t nowMicros);

 private:
  struct Seen {
    uint64_t input = 0, graphics = 0, text = 0;
    bool operator==(const Seen&) const = default;
  };
  static Seen Look();

  Seen seen_;
  uint64_t nextTick_ = 0;   // the previous poll's next tick
  uint64_t runStart_ = 0;
  int polls_ = 0;
  bool quiet_ = true;       // nothing new since the run started
};

}  // namespace platform::host
