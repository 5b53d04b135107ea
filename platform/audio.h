// Audio output: the host's sound device with a small mixer in front of it.
// Two sources play at once (the music and the CD), each rendering float
// stereo frames at the device's rate; the mixer ramps each source's gain
// over a few milliseconds, adds the sources, and converts the sum to the
// opened format (8 or 16 bits, mono or stereo). Window and terminal runs
// play through SDL's audio thread; headless runs drain a virtual sink at
// the virtual clock's pace, so what would have been heard is fixed by the
// script. With --audio-out FILE.wav everything played is also written to
// that file.
#pragma once

#include <cstdint>

namespace platform {

struct AudioFormat {
  int rate = 44100;  // frames a second
  int channels = 2;  // 1 mono, 2 stereo
  int bits = 16;     // 8 (unsigned) or 16 (signed) bits a sample
};

enum class AudioSource : int { Music = 0, Cd = 1 };
constexpr int kAudioSources = 2;

// Renders up to `frames` interleaved stereo frames (left, right; -1 ... 1)
// at `rate` into out; answers how many it wrote, the rest counts as
// silence. Called on the audio thread (headless: inside a poll), never at
// the same time as LockAudio ... UnlockAudio or the source operations
// below. It must not block or allocate.
using AudioRenderFn = int (*)(float* out, int frames, int rate, void* context);

// Opens the device; false when no output device can be opened (or the
// run was started with --no-audio). A window run given --audio-out opens
// without a device all the same, and records. Sources and gains start
// empty and 0.
bool OpenAudioOutput(const AudioFormat& format);
// Closes the device; safe when it is not open. Sources are dropped.
void CloseAudioOutput();
bool AudioOutputOpen();
// The format the device was opened with (what the mixer produces).
AudioFormat OpenedAudioFormat();

// From now on the mixer calls render for the source, starting from the
// source's current gain. Replaces a source that was there (as Detach
// does first).
void AttachAudioSource(AudioSource source, AudioRenderFn render, void* context);
// Ends the source without a click: a few milliseconds of it are rendered
// at once and faded out behind the mixer. When this returns, render is
// never called again, so the caller may free what context points to.
// Nothing happens when the source is not attached.
void DetachAudioSource(AudioSource source);
// The source's gain (0 ... 1, linear), reached within a few milliseconds.
// Kept while sources come and go.
void SetAudioSourceGain(AudioSource source, float gain);

// Holds the audio thread off while the caller changes what a render
// function reads; only for a pointer swap or a value change.
void LockAudio();
void UnlockAudio();

}  // namespace platform
