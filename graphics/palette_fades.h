// Fades of the displayed colours to black and from black to the base
// palette, paced by the display's retrace: with s passes per visible step a
// fade of 64 passes writes the display on passes 1, 1 + s, 1 + 2s, ... and
// waits one frame before each of those writes. Entry 0 is never touched.
#pragma once

#include <cstdint>

// Fades the colours now shown to black. With s above 4 a component near 63
// stops short of black on screen (the later passes are not written).
void FadeOut(uint16_t passesPerStep);
// FadeOut, lowering the music's master volume from Music_Volume to 0 on
// the way through setVolume (the music player's, if given). When cutShort
// (if given) answers true before a pass, the colours and the volume go to 0
// at once.
void FadeOutWithMusic(uint16_t passesPerStep, bool (*cutShort)() = nullptr,
                      void (*setVolume)(uint16_t volume) = nullptr);
// Fades from black to the base palette with the contents colours; on the
// article screen then loads the article palette. Steps after the last
// written pass stay invisible until the next palette load.
void FadeIn(uint16_t passesPerStep);

// A fade-in the screen waits for: the colours were faded out under a new
// background and the next page shown fades them in. While it is pending,
// pictures drawn leave the display's colours alone. False at start.
bool FadeInPending();
void AwaitFadeIn();
// When a fade-in is pending: FadeIn (passesPerStep), and the wait is over.
// Answers whether it faded in.
bool RunPendingFadeIn(uint16_t passesPerStep);
// The wait given up without a fade (a test's fresh start).
void CancelFadeIn();
