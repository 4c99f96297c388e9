/*
 * Builds the match's cues as named clips in memory. Synthesise feeds small tables of pitch and
 * length to the SoundSynth functions, which return the samples that Clip wraps. Get runs it on
 * first use and hands out the kept set after that.
 */
#include "content/sounds/match_sound_clips.h"

#include <string>

#include "content/sounds/sound_synth.h"
#include "content/sounds/ui_sound_clips.h"
#include "platform/audio/audio_clip.h"

using namespace SoundSynth;

namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name, std::vector<float> samples) {
    return std::make_shared<AudioClip>(name, std::move(samples), kRate);
}

// The frequencies of notes this many semitones above a root.
std::vector<float> Chord(float rootMidi, std::initializer_list<float> steps) {
    // Steps are added to the root before conversion: root 72 with steps 0, 4, 7, 12 gives notes
    // 72, 76, 79 and 84.
    std::vector<float> hz;
    for (float s : steps) hz.push_back(NoteHz(rootMidi + s));
    return hz;
}
}  // namespace

MatchSoundClips MatchSoundClips::Synthesise() {
    MatchSoundClips c;
    // Racket hits: 1.1-1.9 kHz, 45-70 ms.
    const float pock[][2] = {{1350, 0.055f}, {1600, 0.048f}, {1150, 0.065f}, {1850, 0.045f}};
    // The count must match the table's rows. Seeds run from 101 to 104, so the variants' noise
    // differs.
    for (int i = 0; i < 4; ++i)
        c.hits.push_back(Clip("Hit" + std::to_string(i + 1), Pock(pock[i][0], pock[i][1], 101u + static_cast<uint32_t>(i))));
    const float thud[][2] = {{170, 0.09f}, {200, 0.08f}, {150, 0.1f}};
    for (int i = 0; i < 3; ++i)
        c.bounces.push_back(Clip("Bounce" + std::to_string(i + 1), Thud(thud[i][0], thud[i][1], 201u + static_cast<uint32_t>(i))));
    const float swish[][3] = {{700, 2600, 0.22f}, {600, 2300, 0.26f}, {800, 3000, 0.2f}};
    for (int i = 0; i < 3; ++i)
        c.swishes.push_back(
            Clip("Swish" + std::to_string(i + 1), Swish(swish[i][0], swish[i][1], swish[i][2], 301u + static_cast<uint32_t>(i))));
    // The point: a rising fourth or fifth, or three steps up; the game: a major arpeggio.
    c.wonPoint.push_back(Clip("WonPoint1", Notes(Chord(76, {0, 5}), 0.11f, 0.6f)));
    c.wonPoint.push_back(Clip("WonPoint2", Notes(Chord(77, {0, 7}), 0.1f, 0.6f)));
    c.wonPoint.push_back(Clip("WonPoint3", Notes(Chord(76, {0, 4, 7}), 0.09f, 0.6f)));
    c.wonRound.push_back(Clip("WonRound1", Notes(Chord(72, {0, 4, 7, 12}), 0.1f, 0.7f)));
    c.wonRound.push_back(Clip("WonRound2", Notes(Chord(74, {0, 4, 7, 12}), 0.095f, 0.7f)));
    // UiSoundClips keeps this clip itself, so even a fresh set shares it.
    c.click = UiSoundClips::Click();
    return c;
}

// The reference stays valid until exit, since lengthsOnly picks between two static sets at each
// call.
const MatchSoundClips& MatchSoundClips::Get() { return KeptPerKindOfRun([] { return Synthesise(); }); }
