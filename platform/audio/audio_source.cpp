/*
 * Runs two things side by side: a clock record that decides isPlaying, and a mixer channel that
 * makes the sound. The channel is taken on the first Play with a device, kept through Stop and
 * given back on destruction.
 */
#include "platform/audio/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/time.h"

void AudioSource::Awake() {
    AudioSystem::Get().EnsureOpen();
    if (clip) clip->Prepare();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseChannel(); }

void AudioSource::ReleaseChannel() {
    AudioSystem& audio = AudioSystem::Get();
    // A channel number from an earlier opening may now belong to another source, so it is only
    // forgotten.
    if (_channel >= 0 && _channelGeneration == audio.generation()) audio.ReleaseChannel(_channel, this);
    _channel = -1;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> c) {
    if (c) c->Prepare();
    clip = std::move(c);
}

void AudioSource::Play() {
    if (!clip) return;
    // Set before the device check, so a silent source is timed too.
    _startedAt = Time::unscaledTime;
    _playingFor = clip->length();
    AudioSystem& audio = AudioSystem::Get();
    if (!audio.hasDevice()) return;
    if (_channel < 0 || _channelGeneration != audio.generation()) {
        _channel = audio.AcquireChannel(this);
        _channelGeneration = audio.generation();
    }
    Mix_Chunk* chunk = clip->chunk();
    if (_channel < 0 || !chunk) return;
    // Volume is read here only; 0.5 gives 64 of 128.
    Mix_Volume(_channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    Mix_PlayChannel(_channel, chunk, 0);
}

void AudioSource::Stop() {
    _playingFor = 0.0f;
    AudioSystem& audio = AudioSystem::Get();
    if (_channel >= 0 && _channelGeneration == audio.generation() && audio.hasDevice()) Mix_HaltChannel(_channel);
}

bool AudioSource::isPlaying() const {
    // A clock that went backwards (a fresh engine) ends whatever was playing.
    const float elapsed = Time::unscaledTime - _startedAt;
    return _playingFor > 0.0f && elapsed >= 0.0f && elapsed < _playingFor;
}
