/*
 * Turns a clip's float samples into a chunk SDL_mixer can play. Each chunk() call goes through
 * Prepare(), which returns early while the recorded generation matches AudioSystem's and otherwise
 * drops the old chunk and builds another. The chunk points into _samples or _converted, so neither
 * buffer may change while it exists.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "platform/audio/audio_system.h"
#include "platform/log.h"

// A rate of zero or less becomes 1, so length() never divides by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate > 0 ? sampleRate : 1) {}

AudioClip::~AudioClip() { ReleaseChunk(); }

float AudioClip::length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }

// Mix_FreeChunk also halts channels playing the chunk, so it must run before the bytes are
// cleared.
void AudioClip::ReleaseChunk() {
    if (_chunk) Mix_FreeChunk(_chunk);  // frees only the header: the bytes are ours
    _chunk = nullptr;
    _converted.clear();
    _deviceGeneration = -1;
}

void AudioClip::Prepare() {
    AudioSystem& audio = AudioSystem::Get();
    audio.EnsureOpen();
    if (!audio.hasDevice()) return;
    if (_chunk && _deviceGeneration == audio.generation()) return;
    ReleaseChunk();
    if (_samples.empty()) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, _sampleRate, audio.deviceFormat(),
                          static_cast<Uint8>(audio.deviceChannels()), audio.deviceRate()) < 0) {
        // _chunk stays null here, so the next call tries again.
        Log::Warning("Audio: clip '" + _name + "' cannot be converted (" + SDL_GetError() + ")");
        return;
    }
    const int bytes = static_cast<int>(_samples.size() * sizeof(float));
    if (!cvt.needed) {
        // The device's own format: the mixer reads the samples where they are.
        _chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(_samples.data()), static_cast<Uint32>(bytes));
        if (_chunk) _deviceGeneration = audio.generation();
        return;
    }
    cvt.len = bytes;
    // SDL converts in place and needs the extra room: 1000 samples are 4000 bytes, and a len_mult
    // of 2 makes the buffer 8000.
    _converted.assign(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1), 0);
    std::memcpy(_converted.data(), _samples.data(), static_cast<size_t>(bytes));
    cvt.buf = _converted.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Audio: clip '" + _name + "' cannot be converted (" + SDL_GetError() + ")");
        _converted.clear();
        return;
    }
    _converted.resize(static_cast<size_t>(cvt.len_cvt));
    _converted.shrink_to_fit();  // the conversion's working room (len_mult) is not kept
    // The pointer is taken only now because shrink_to_fit may move the bytes.
    _chunk = Mix_QuickLoad_RAW(_converted.data(), static_cast<Uint32>(cvt.len_cvt));
    if (_chunk) _deviceGeneration = audio.generation();
}

Mix_Chunk* AudioClip::chunk() {
    Prepare();
    return _chunk;
}
