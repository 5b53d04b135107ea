#include "platform/audio.h"

#include "platform/host/backend.h"

namespace platform {
namespace {
bool open = false;
}

bool OpenAudioOutput(const AudioFormat& format, AudioFillFn fill, void* context) {
  if (open || !host::HasBackend()) return false;
  open = host::ActiveBackend().OpenAudio(format, fill, context);
  return open;
}

void CloseAudioOutput() {
  if (!open) return;
  host::ActiveBackend().CloseAudio();
  open = false;
}

bool AudioOutputOpen() { return open; }
void LockAudio() {
  if (open) host::ActiveBackend().LockAudio();
}
void UnlockAudio() {
  if (open) host::ActiveBackend().UnlockAudio();
}

}  // namespace platform
