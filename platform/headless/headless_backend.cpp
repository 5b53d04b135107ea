// No window: a virtual clock that moves on a little at every poll and by a
// frame at every retrace wait, input from the script, screens to files,
// audio played at the virtual clock's pace.
#include <algorithm>
#include <cstdio>

#include "platform/exit.h"
#include "platform/host/backend.h"
#include "platform/host/clocked_audio_sink.h"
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

  // The audio due by now is played first, so that what the script's steps
  // record is everything heard up to their moment.
  void PollEvents() override {
    now_ += kPollMicros;
    audio_.Feed(now_);
    script_.RunDue(now_);
    if (script_.Finished(now_) && options_.quitAtScriptEnd) HostQuit(false);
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

  bool OpenAudio(const AudioFormat& format, DeviceFillFn fill, void* context,
                 int& blockFrames) override {
    audio_.Open(format, fill, context, now_);
    blockFrames = ClockedAudioSink::kBlockFrames;
    return true;
  }

  void CloseAudio() override { audio_.Close(); }

  void Shutdown(int& exitCode) override {
    if (stopped_) exitCode = 3;
  }

 private:
  Options options_;
  ScriptPlayer script_;
  uint64_t now_ = 0;
  bool stopped_ = false;
  ClockedAudioSink audio_;  // the audio nobody hears, at the virtual clock's pace
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const Options& options, bool& ok) {
  auto backend = std::make_unique<HeadlessBackend>(options);
  ok = backend->Load();
  return backend;
}

}  // namespace platform::host
