/*
 * Makes the click clip once per kind of run and puts it on a new audio source for each host that
 * asks.
 */
#include "content/sounds/ui_sound_clips.h"

#include "content/sounds/sound_synth.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/game_object.h"

std::shared_ptr<AudioClip> UiSoundClips::Click() {
    return SoundSynth::KeptPerKindOfRun(
        [] { return std::make_shared<AudioClip>("Click", SoundSynth::Click(2800, 0.01f), SoundSynth::kRate); });
}

AudioSource* UiSoundClips::AddClickSource(GameObject* host) {
    auto* source = host->AddComponent<AudioSource>();
    source->volume = 0.6f;
    // Sources share the clip's samples; only the volume is per source.
    source->SetClip(Click());
    return source;
}
