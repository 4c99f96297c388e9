#include "content/sounds/match_sounds_builder.h"

#include "content/sounds/match_sound_clips.h"
#include "content/sounds/ui_sound_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/game_object.h"
#include "services/sounds_controller.h"
#include "services/sounds_group.h"

namespace {
// A group on its own child object with `sources` sources at one volume. Two sources let a hit
// and the next one overlap; the jingles have one, so a second jingle never doubles the first.
SoundsGroup* Group(const char* name, Transform* parent, const MatchSoundClips::Clips& clips, int sources, float volume) {
    GameObject* o = GameObject::Create(name, parent);
    auto* g = o->AddComponent<SoundsGroup>();
    g->_soundClips = clips;
    for (int i = 0; i < sources; ++i) {
        auto* s = o->AddComponent<AudioSource>();
        s->volume = volume;
        g->_audioSource.push_back(s);
    }
    return g;
}
}  // namespace

void MatchSoundsBuilder::Build(SoundsController* controller) {
    const MatchSoundClips& clips = MatchSoundClips::Get();
    Transform* t = controller->transform();
    controller->_tennisBallHits = Group("TennisBallHits", t, clips.hits, 2, 0.9f);
    controller->_tennisBallBounce = Group("TennisBallBounce", t, clips.bounces, 2, 0.55f);
    controller->_swordSlashGroup = Group("SwordSlash", t, clips.swishes, 1, 0.45f);
    controller->_wonPoint = Group("WonPoint", t, clips.wonPoint, 1, 0.7f);
    controller->_wonRound = Group("WonRound", t, clips.wonRound, 1, 0.75f);
    controller->_buttonAudio = UiSoundClips::AddClickSource(GameObject::Create("ButtonAudio", t));
}
