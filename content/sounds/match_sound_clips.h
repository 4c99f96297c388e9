#pragma once
// The match's sound clips, a few variants per cue, synthesised the first time a match scene is
// built and kept for the rest of the run.
#include <memory>
#include <vector>

class AudioClip;

struct MatchSoundClips {
    using Clips = std::vector<std::shared_ptr<AudioClip>>;
    Clips hits, bounces, swishes, wonPoint, wonRound;
    std::shared_ptr<AudioClip> click;

    // Made on the first call and kept; a headless run's silent set (SoundSynth::lengthsOnly) is
    // kept apart from the heard one.
    static const MatchSoundClips& Get();
    // A fresh set, for measuring what the first call costs.
    static MatchSoundClips Synthesise();
};
