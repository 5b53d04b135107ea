// What the program played, kept for --audio-out FILE.wav and for the
// script's audio command. The audio thread hands every block the device
// was given to CaptureBlock, which only copies it into a ring; the main
// thread moves the ring's bytes on at each poll and at close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio.h"

namespace platform::host {

// --audio-out: creates the file at start-up as an empty WAV, which it stays
// when no device is ever opened; false with a message when it cannot.
bool StartAudioFile(const std::string& path);
// The script writes what was heard: everything played is kept in memory.
void KeepHeardAudio();

// The device is about to play in format (before its first fill): the
// capture takes the format and makes room for it.
void CaptureOpened(const AudioFormat& format);
// Audio thread: the bytes a fill gave the device. Never blocks or
// allocates.
void CaptureBlock(const uint8_t* bytes, size_t count);
// Main thread: moves what was captured into the file and the memory.
void DrainAudioCapture();

// Writes everything played since the device opened as a WAV file (one
// without frames when no device was opened); false when it cannot.
bool WriteHeardAudio(const std::string& path);
// At the end of the run: the last of the audio into the file, closed.
void FinishAudioCapture();

}  // namespace platform::host
