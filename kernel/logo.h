// The two logo pictures shown between the start-up log and the contents
// screen, each until a key or a click or for 3 to 4 seconds.
#pragma once

#include <cstdint>

constexpr uint16_t kFirstLogoPicture = 15;
constexpr uint16_t kSecondLogoPicture = 8;

// Picture 15 with its own palette, the wait, a fade out; then picture 8
// the same way.
void ShowLogos();

// Waits until no key and no mouse button is held; then until one is
// pressed or the seconds of the time of day have changed four times; then
// until it is released again.
void LogoWait();
