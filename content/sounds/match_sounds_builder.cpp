#include "content/sounds/match_sounds_builder.h"

#include "content/sounds/match_sound_clips.h"
#include "content/sounds/ui_sound_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/game_object.h"
#include "services/sounds_controller.h"
#include "services/sounds_group.h"

namespace {
// A group on its own child object with one source at the cue's gain. A group plays its clip on
// every idle source at once, so more sources would only play the same clip louder in step.
SoundsGroup* Group(const char* name, Transform* parent, const MatchSoundClips::Clips& clips, float gain) {
    GameObject* o = GameObject::Create(name, parent);
    auto* g = o->AddComponent<SoundsGroup>();
    g->_soundClips = clips;
    auto* s = o->AddComponent<AudioSource>();
    s->volume = gain;
    g->_audioSource.push_back(s);
    return g;
}
}  // namespace

// Per-cue gains, for the clips' own peaks (hit 0.9, bounce 0.6, swish 0.5, jingles 0.6 and 0.7):
// a hit peaks at 0.45, a bounce at 0.24, a swish at 0.18 and a jingle at 0.28, so
// a hit, its swish and a bounce landing together stay under the output limiter's ceiling, and
// only a rare pile-up on top of that is turned down by it.
void MatchSoundsBuilder::Build(SoundsController* controller) {
    const MatchSoundClips& clips = MatchSoundClips::Get();
    Transform* t = controller->transform();
    controller->_tennisBallHits = Group("TennisBallHits", t, clips.hits, 0.5f);
    controller->_tennisBallBounce = Group("TennisBallBounce", t, clips.bounces, 0.4f);
    controller->_swordSlashGroup = Group("SwordSlash", t, clips.swishes, 0.36f);
    controller->_wonPoint = Group("WonPoint", t, clips.wonPoint, 0.47f);
    controller->_wonRound = Group("WonRound", t, clips.wonRound, 0.4f);
    controller->_buttonAudio = UiSoundClips::AddClickSource(GameObject::Create("ButtonAudio", t));
}
