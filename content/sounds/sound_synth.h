#pragma once
// Small synthesisers for the match's sound cues. Each returns mono samples in [-1, 1] at
// SoundSynth::kRate; the noise they use comes from their own seed, so a cue is the same on every
// run and never touches the game's random stream.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace SoundSynth {
constexpr int kRate = 44100;

// A run that can never play a sound (headless) needs a clip only for its length, which times
// its source: the synthesisers then return that much silence and do none of the work.
inline bool lengthsOnly = false;

// What `make` returns, made once for heard runs and once for runs that only need lengths, and
// kept: a headless run's silence never stands in for the cues of a heard run after it in the
// same process (a test after a headless one). Each call site (its own lambda) keeps its own.
template <typename Make>
const std::invoke_result_t<Make>& KeptPerKindOfRun(Make make) {
    if (lengthsOnly) {
        static const std::invoke_result_t<Make> lengths = make();
        return lengths;
    }
    static const std::invoke_result_t<Make> heard = make();
    return heard;
}

// Racket on ball: a noise burst through a narrow resonant band, sharp attack, fast decay.
std::vector<float> Pock(float centreHz, float seconds, uint32_t seed);
// Ball on court: a low sine whose pitch sinks, with a little dull noise; quieter than a pock.
std::vector<float> Thud(float hz, float seconds, uint32_t seed);
// Swing: noise through a band that sweeps from one frequency to another, swelling and fading.
std::vector<float> Swish(float fromHz, float toHz, float seconds, uint32_t seed);
// Sine notes one after another, each struck and decaying, with a soft octave overtone.
std::vector<float> Notes(const std::vector<float>& hz, float noteSeconds, float peak);
// A short bright tick.
std::vector<float> Click(float hz, float seconds);

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);
}  // namespace SoundSynth
