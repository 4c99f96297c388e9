#pragma once
// A sound made by code: mono float samples in [-1, 1] at one sample rate. When a sound device
// is open the clip is converted once to the device's format (Prepare); with no device it is
// only its length, which is all the silent backend needs to time a source.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    const std::vector<float>& samples() const { return _samples; }
    int sampleRate() const { return _sampleRate; }
    float length() const;  // seconds

    // Converts the samples for the open device, once per device; nothing when silent. Call it
    // when the scene is built, so the first play costs nothing.
    void Prepare();
    // The converted sound for the open device, or null when silent.
    Mix_Chunk* chunk();

private:
    void ReleaseChunk();

    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
    Mix_Chunk* _chunk = nullptr;
    std::vector<uint8_t> _converted;  // the chunk's bytes; the chunk does not own them
    int _deviceGeneration = -1;       // which opening of the device _chunk was made for
};
