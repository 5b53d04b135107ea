// No window: a virtual clock that moves on a little at every poll and by a
// frame at every retrace wait, input from the script, screens to files.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/exit.h"
#include "platform/host/backend.h"
#include "platform/host/host_input.h"
#include "platform/host/script_player.h"
#include "platform/timer.h"

namespace platform::host {
namespace {

constexpr uint64_t kPollMicros = 100;
constexpr uint64_t kFrameMicros = 1000000 / 60;

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(const Options& options) : options_(options) {}

  bool Load() { return script_.Load(options_); }

  void PollEvents() override {
    now_ += kPollMicros;
    script_.RunDue(now_);
    if (script_.Finished(now_) && options_.quitAtScriptEnd) HostQuit(false);
    FeedAudio();
    if (ElapsedTicks() > options_.maxTicks && !stopped_) {
      stopped_ = true;
      std::fprintf(stderr, "taviron4: headless run still going after %u ticks; stopped\n",
                   options_.maxTicks);
      ExitProgram(3);
    }
  }

  uint64_t NowMicros() override { return now_; }

  void WaitFrame() override { now_ = (now_ / kFrameMicros + 1) * kFrameMicros; }

  void Idle(uint64_t micros) override {
    uint64_t step = micros;
    if (!script_.Finished(now_) && script_.NextDue() > now_)
      step = std::min(step, script_.NextDue() - now_);
    now_ += std::max<uint64_t>(step, 1);
  }

  void PresentIfDue() override {}

  bool OpenAudio(const AudioFormat& format, DeviceFillFn fill, void* context) override {
    audio_ = format;
    fill_ = fill;
    fillContext_ = context;
    audioFrom_ = now_;
    framesFed_ = 0;
    return true;
  }

  void CloseAudio() override { fill_ = nullptr; }

  void Shutdown(int& exitCode) override {
    if (stopped_) exitCode = 3;
  }

 private:
  // Runs the audio callback at the virtual clock's pace; the samples go
  // nowhere, but the player behind the callback moves on as it would.
  void FeedAudio() {
    if (!fill_) return;
    uint64_t due = (now_ - audioFrom_) * static_cast<uint64_t>(audio_.rate) / 1000000;
    while (framesFed_ + 512 <= due) {
      buffer_.resize(size_t{512} * audio_.channels * (audio_.bits / 8));
      fill_(buffer_.data(), 512, fillContext_);
      framesFed_ += 512;
    }
  }

  Options options_;
  ScriptPlayer script_;
  uint64_t now_ = 0;
  bool stopped_ = false;
  AudioFormat audio_;
  DeviceFillFn fill_ = nullptr;
  void* fillContext_ = nullptr;
  uint64_t audioFrom_ = 0;
  uint64_t framesFed_ = 0;
  std::vector<uint8_t> buffer_;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const Options& options, bool& ok) {
  auto backend = std::make_unique<HeadlessBackend>(options);
  ok = backend->Load();
  return backend;
}

}  // namespace platform::host
