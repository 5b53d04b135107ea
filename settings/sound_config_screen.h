// The sound configuration screen of the setup program: a framed chooser on
// the text console, driven by the BIOS keyboard.
#pragma once

#include <cstdint>
#include <optional>

constexpr int16_t kHostAudioDevice = 0;  // the host's audio output
constexpr int16_t kNoSoundCard = 4;

// The six values the setup program takes into the settings.
struct SoundConfiguration {
  int16_t device = kHostAudioDevice;
  uint16_t port = 0x220;
  uint16_t irq = 7;
  uint16_t dma = 1;
  uint16_t mixingRate = 44100;
  uint16_t outputMode = 10;  // (16-bit ? 8 : 4) + (stereo ? 2 : 1)
};

// Shows the chooser, starting from the defaults above. Up and Down pick a
// line, Left and Right change its value, digits type a number, Enter
// confirms. Esc, Alt+X or a closed window cancel: nothing.
std::optional<SoundConfiguration> RunSoundConfigScreen();
