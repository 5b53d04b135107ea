// The instruments of the pieces, synthesised. Pitched samples are built
// from whole waveform cycles and tuned so that note C-4 sounds middle C
// (261.63 Hz); sustained ones end in a loop of whole cycles, so the loop
// joins without a click. Drums play at their natural rate at C-4.
#pragma once

#include "tools/make_music/s3m_writer.h"

// A soft pulse lead: two slightly detuned pulse waves, the harmonics
// rolled off, a short attack, then a loop.
S3mSample SynthesiseSoftLead();
// A brighter saw lead for quick tunes, built the same way.
S3mSample SynthesiseSawLead();
// A round bass: a sine with a touch of second and third harmonic that
// fade after the pluck, then a looped sustain.
S3mSample SynthesiseSineBass();
// A punchy bass: a filtered saw whose brightness and level drop to a
// looped sustain.
S3mSample SynthesiseSynthBass();
// A warm string pad: detuned saws with a slow attack and a long loop.
S3mSample SynthesisePad();
// An electric piano: two-operator FM with a long natural decay, no loop.
S3mSample SynthesiseElectricPiano();
// A glassy bell: FM at an inharmonic ratio, a long decay, no loop.
S3mSample SynthesiseBell();
// A short plucked pulse for arpeggios, no loop.
S3mSample SynthesisePluck();
// A kick: a sine falling from about 150 Hz to 45 Hz with a click.
S3mSample SynthesiseKick();
// A snare: a short tone and a longer burst of filtered noise.
S3mSample SynthesiseSnare();
// Hi-hats: high-passed noise, short (closed) or ringing (open).
S3mSample SynthesiseClosedHat();
S3mSample SynthesiseOpenHat();
