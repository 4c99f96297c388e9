/*
 * Prepares the cue's clips at start, then on each play draws one clip at random and gives it to
 * the idle sources.
 */
#include "services/sounds_group.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"

void SoundsGroup::Start() {
    if (_soundClips.empty() || _audioSource.empty()) {
        Log::Warning("SoundsGroup '" + gameObject()->name + "' needs at least one clip and one audio source");
        return;
    }
    // Converted now, so the first play in the match costs nothing.
    for (auto& clip : _soundClips)
        if (clip) clip->Prepare();
}

void SoundsGroup::PlayRandomSound() {
    if (_soundClips.empty()) return;
    // The result is used as an index, so the upper bound has to be exclusive: three clips give 0,
    // 1 or 2.
    const int k = Random::Range(0, static_cast<int>(_soundClips.size()));
    const std::shared_ptr<AudioClip>& clip = _soundClips[static_cast<size_t>(k)];
    for (AudioSource* source : _audioSource) {
        // A busy source finishes its sound with its clip unchanged.
        if (!source || source->isPlaying()) continue;
        source->clip = clip;
        source->Play();
    }
}
