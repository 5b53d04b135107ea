// Additive and FM synthesis into float buffers, scaled to a common peak
// and stored as 16-bit samples. Noise comes from a fixed linear
// congruential generator, so every run gives the same bytes.
#include "tools/make_music/sample_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Computes each instrument as a wave of doubles, sample by sample, from a phase counted in cycles
// and envelopes counted in samples or seconds. Sustained sounds go through FinishLooped, which
// loops to the very end of the wave, while those that die away go straight to Finish. Both scale
// to the same peak, so gains inside a formula set only the balance of its parts. Noise and filters
// start afresh in each call, so the order of calls does not matter.
constexpr double kPi = 3.14159265358979323846;
constexpr double kMiddleC = 261.6255653;
constexpr double kDrumRate = 22050;
constexpr double kPeak = 0.9 * 32767;

using Wave = std::vector<double>;

// The playback rate at which a waveform of cycleSamples samples per cycle
// sounds middle C.
uint32_t MiddleCRate(int cycleSamples) { return uint32_t(std::lround(kMiddleC * cycleSamples)); }

// Takes two passes, since the peak must be known before scaling: with a peak of 2, a value of 1
// becomes 14745. The test for a zero peak keeps a silent wave from dividing by zero.
S3mSample Finish(const char* name, const Wave& wave, uint32_t rate, uint8_t volume) {
  double peak = 0;
  for (double value : wave) peak = std::max(peak, std::fabs(value));
  S3mSample sample;
  sample.name = name;
  sample.middleCRate = rate;
  sample.volume = volume;
  sample.pcm.reserve(wave.size());
  for (double value : wave) {
    sample.pcm.push_back(int16_t(std::lround(peak > 0 ? value / peak * kPeak : 0)));
  }
  return sample;
}

// The wave must end exactly where the loop does, with each of its oscillators back at the point it
// had at loopStart.
S3mSample FinishLooped(const char* name, const Wave& wave, uint32_t rate, uint8_t volume,
                       size_t loopStart) {
  S3mSample sample = Finish(name, wave, rate, volume);
  sample.looped = true;
  sample.loopStart = uint32_t(loopStart);
  sample.loopEnd = uint32_t(wave.size());
  return sample;
}

// Band-limited oscillator by summing harmonics: phase in cycles,
// amplitude(n) for harmonic n, up to maxHarmonic.
template <typename Amplitude>
double Harmonics(double phase, int maxHarmonic, Amplitude amplitude) {
  double value = 0;
  for (int n = 1; n <= maxHarmonic; ++n) value += amplitude(n) * std::sin(2 * kPi * n * phase);
  return value;
}

double SoftSaw(double phase, int maxHarmonic, double rolloff) {
  return Harmonics(phase, maxHarmonic, [rolloff](int n) { return 1.0 / std::pow(n, rolloff); });
}

// The sine factor shapes the harmonics like those of a pulse; at duty 0.25 every fourth one drops
// out.
double SoftPulse(double phase, int maxHarmonic, double duty) {
  return Harmonics(phase, maxHarmonic,
                   [duty](int n) { return std::sin(kPi * n * duty) / std::pow(n, 1.3); });
}

// Fades in over attack samples along a half cosine.
double Attack(size_t i, size_t attack) {
  // Also covers an attack of 0, which would otherwise divide by zero.
  if (i >= attack) return 1;
  return 0.5 - 0.5 * std::cos(kPi * double(i) / double(attack));
}

// Falls from 1 to sustain over decay samples, smoothly, and stays there.
double DecayTo(size_t i, size_t decay, double sustain) {
  if (i >= decay) return sustain;
  double t = double(i) / double(decay);
  // Halfway through a decay to 0.7 this gives 0.85; the cosine is level at both ends, so the
  // sustain begins without a kink.
  return sustain + (1 - sustain) * (0.5 + 0.5 * std::cos(kPi * t));
}

// Two oscillators a little apart: over the loop of loopCycles cycles the
// second one makes one cycle more, so the pair beats once per loop and
// the loop stays seamless.
template <typename Oscillator>
Wave DetunedPair(int cycle, int attackCycles, int loopCycles, size_t attack, Oscillator osc) {
  // With 16 attack and 256 loop cycles the second oscillator stands at 16.0625 cycles at the loop
  // start and 273.0625 at its end, the same point of its wave. The attack must be over by
  // loopStart, or the loop would repeat part of the fade.
  size_t loopStart = size_t(attackCycles) * cycle;
  size_t length = loopStart + size_t(loopCycles) * cycle;
  double ratio = double(loopCycles + 1) / loopCycles;
  Wave wave(length);
  for (size_t i = 0; i < length; ++i) {
    double phase = double(i) / cycle;
    wave[i] = Attack(i, attack) * (osc(phase) + osc(phase * ratio));
  }
  return wave;
}

struct Noise {
  uint32_t state;
  double Next() {
    // Unsigned overflow wraps and is part of the generator. The low eight bits, the least random
    // ones, are dropped, and the result runs from -1 up to but not including 1.
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1 << 23) - 1;
  }
};

// One-pole filters for shaping noise.
struct LowPass {
  double amount, value = 0;
  // Moves value part of the way to the input: with amount 0.5, a steady 1 gives 0.5, then 0.75.
  // Samples must come in order, with one filter per signal.
  double Step(double input) { return value += amount * (input - value); }
};

Wave HighPassedNoise(size_t length, uint32_t seed, double cutoff) {
  Noise noise{seed};
  LowPass body{cutoff};
  Wave wave(length);
  for (double& value : wave) {
    double white = noise.Next();
    // Taking the slow part away leaves the fast part; a larger cutoff follows the input more
    // closely and so removes more of the lows.
    value = white - body.Step(white);
  }
  return wave;
}

S3mSample Hat(const char* name, double seconds, double decaySeconds, uint8_t volume) {
  size_t length = size_t(kDrumRate * seconds);
  // Both hats use this seed, so they start from the same noise and differ in length and decay.
  Wave wave = HighPassedNoise(length, 0x5EED1234u, 0.35);
  for (size_t i = 0; i < length; ++i) {
    double t = i / kDrumRate;
    wave[i] *= std::exp(-t / decaySeconds) * Attack(i, 20);
  }
  return Finish(name, wave, uint32_t(kDrumRate), volume);
}

}  // namespace

S3mSample SynthesiseSoftLead() {
  constexpr int kCycle = 64;
  Wave wave =
      DetunedPair(kCycle, 16, 256, 160, [](double phase) { return SoftPulse(phase, 14, 0.35); });
  // The 16 must match the attack cycles passed above, or the loop would not span the 256 cycles
  // the detuning needs.
  return FinishLooped("soft lead", wave, MiddleCRate(kCycle), 64, 16 * kCycle);
}

S3mSample SynthesiseSawLead() {
  constexpr int kCycle = 64;
  Wave wave =
      DetunedPair(kCycle, 16, 256, 80, [](double phase) { return SoftSaw(phase, 18, 1.15); });
  return FinishLooped("saw lead", wave, MiddleCRate(kCycle), 64, 16 * kCycle);
}

S3mSample SynthesiseSineBass() {
  constexpr int kCycle = 128;
  constexpr int kDecayCycles = 96, kLoopCycles = 8;
  size_t decay = size_t(kDecayCycles) * kCycle;
  size_t length = decay + size_t(kLoopCycles) * kCycle;
  Wave wave(length);
  for (size_t i = 0; i < length; ++i) {
    double phase = double(i) / kCycle;
    // This envelope and the level below both settle at the loop start, so the eight looped cycles
    // are alike: overtones at 0.12, level at 0.7.
    double overtones = DecayTo(i, decay, 0.12);
    double body = std::sin(2 * kPi * phase) + overtones * 0.45 * std::sin(4 * kPi * phase) +
                  overtones * 0.2 * std::sin(6 * kPi * phase);
    wave[i] = Attack(i, 24) * DecayTo(i, decay, 0.7) * body;
  }
  return FinishLooped("sine bass", wave, MiddleCRate(kCycle), 64, decay);
}

S3mSample SynthesiseSynthBass() {
  constexpr int kCycle = 128;
  constexpr int kDecayCycles = 48, kLoopCycles = 8;
  size_t decay = size_t(kDecayCycles) * kCycle;
  size_t length = decay + size_t(kLoopCycles) * kCycle;
  Wave wave(length);
  for (size_t i = 0; i < length; ++i) {
    double phase = double(i) / kCycle;
    double brightness = DecayTo(i, decay, 0.0);
    // Brightness 1 weights harmonic n by 1/n, brightness 0 by n to the power -2.6: harmonic 2
    // sinks from 0.5 to about 0.16 while the fundamental keeps 1.4.
    double body = Harmonics(phase, 24, [brightness](int n) {
      return std::pow(double(n), -1.0 - 1.6 * (1 - brightness)) * (n == 1 ? 1.4 : 1.0);
    });
    wave[i] = Attack(i, 16) * DecayTo(i, decay, 0.6) * body;
  }
  return FinishLooped("synth bass", wave, MiddleCRate(kCycle), 64, decay);
}

S3mSample SynthesisePad() {
  constexpr int kCycle = 64;
  constexpr int kAttackCycles = 96, kLoopCycles = 333;
  size_t loopStart = size_t(kAttackCycles) * kCycle;
  size_t length = loopStart + size_t(kLoopCycles) * kCycle;
  // Three voices: one in tune, one a beat per loop above, one below.
  double up = double(kLoopCycles + 1) / kLoopCycles;
  // Over the loop the outer voices make 334 and 332 cycles against 333, so all three come back to
  // their starting points together.
  double down = double(kLoopCycles - 1) / kLoopCycles;
  Wave wave(length);
  for (size_t i = 0; i < length; ++i) {
    double phase = double(i) / kCycle;
    double voices = SoftSaw(phase, 12, 1.6) + SoftSaw(phase * up, 12, 1.6) +
                    SoftSaw(phase * down, 12, 1.6) + 0.4 * std::sin(2 * kPi * phase);
    wave[i] = Attack(i, loopStart) * voices;
  }
  return FinishLooped("string pad", wave, MiddleCRate(kCycle), 64, loopStart);
}

S3mSample SynthesiseElectricPiano() {
  constexpr int kCycle = 64;
  double rate = MiddleCRate(kCycle);
  size_t length = size_t(rate * 1.9);
  Wave wave(length);
  for (size_t i = 0; i < length; ++i) {
    double t = i / rate;
    double phase = double(i) / kCycle;
    double index = 1.6 * std::exp(-t / 0.25) + 0.25;
    // The modulator runs at the note's own frequency, so the overtones are whole multiples of it;
    // the index falls from 1.85 towards 0.25 and dulls the tone as it fades.
    double tine = std::sin(2 * kPi * phase + index * std::sin(2 * kPi * phase));
    double bell = 0.2 * std::exp(-t / 0.08) * std::sin(2 * kPi * 7 * phase);
    wave[i] = Attack(i, 12) * std::exp(-t / 0.7) * (tine + bell);
  }
  return Finish("e-piano", wave, uint32_t(rate), 64);
}

S3mSample SynthesiseBell() {
  constexpr int kCycle = 64;
  double rate = MiddleCRate(kCycle);
  size_t length = size_t(rate * 3.8);
  Wave wave(length);
  for (size_t i = 0; i < length; ++i) {
    double t = i / rate;
    double phase = double(i) / kCycle;
    double index = 2.2 * std::exp(-t / 0.5) + 0.3;
    // At ratio 3.5 the first sidebands fall at 2.5 and 4.5 times the note, between its harmonics.
    double tone = std::sin(2 * kPi * phase + index * std::sin(2 * kPi * 3.5 * phase));
    double shimmer = 0.25 * std::exp(-t / 0.6) * std::sin(2 * kPi * 2.0 * phase);
    wave[i] = Attack(i, 8) * std::exp(-t / 1.1) * (tone + shimmer);
  }
  return Finish("glass bell", wave, uint32_t(rate), 64);
}

S3mSample SynthesisePluck() {
  constexpr int kCycle = 64;
  double rate = MiddleCRate(kCycle);
  size_t length = size_t(rate * 0.7);
  Wave wave(length);
  for (size_t i = 0; i < length; ++i) {
    double t = i / rate;
    double phase = double(i) / kCycle;
    // Gives 18 harmonics at the start, 9 after 0.05 seconds and 4 in the tail.
    int harmonics = 4 + int(14 * std::exp(-t / 0.05));
    wave[i] = Attack(i, 8) * std::exp(-t / 0.16) * SoftPulse(phase, harmonics, 0.25);
  }
  return Finish("pluck", wave, uint32_t(rate), 64);
}

S3mSample SynthesiseKick() {
  size_t length = size_t(kDrumRate * 0.4);
  Wave wave(length);
  double phase = 0;
  for (size_t i = 0; i < length; ++i) {
    double t = i / kDrumRate;
    double frequency = 45 + 105 * std::exp(-t / 0.035);
    // The pitch changes at each step, so the phase is summed; frequency times t would misplace the
    // cycles.
    phase += frequency / kDrumRate;
    double click = std::exp(-t / 0.002) * 0.4;
    wave[i] = Attack(i, 6) * (std::exp(-t / 0.16) * std::sin(2 * kPi * phase) + click);
  }
  return Finish("kick", wave, uint32_t(kDrumRate), 64);
}

S3mSample SynthesiseSnare() {
  size_t length = size_t(kDrumRate * 0.3);
  Wave noise = HighPassedNoise(length, 0xBADC0FFEu, 0.08);
  LowPass soften{0.55};
  Wave wave(length);
  for (size_t i = 0; i < length; ++i) {
    double t = i / kDrumRate;
    double tone = std::exp(-t / 0.04) * std::sin(2 * kPi * 185 * t);
    // The filter keeps state, so it must step once for each sample, in order.
    double rattle = std::exp(-t / 0.075) * soften.Step(noise[i]);
    wave[i] = Attack(i, 10) * (0.8 * tone + 1.3 * rattle);
  }
  return Finish("snare", wave, uint32_t(kDrumRate), 64);
}

S3mSample SynthesiseClosedHat() { return Hat("closed hat", 0.12, 0.022, 64); }

S3mSample SynthesiseOpenHat() { return Hat("open hat", 0.45, 0.12, 64); }
