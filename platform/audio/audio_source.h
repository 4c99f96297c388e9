#pragma once
// Plays one clip at a time on its own mixer channel. Whether it is playing is told by the game
// clock (unscaled time since Play against the clip's length), with or without a sound device,
// so the game behaves the same on every backend; the device only makes it heard.
#include <memory>

#include "platform/component.h"

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetClip(std::shared_ptr<AudioClip> c);
    // Starts the clip from its beginning, cutting off whatever this source was playing.
    void Play();
    void Stop();
    bool isPlaying() const;

private:
    void ReleaseChannel();

    float _startedAt = 0.0f;
    float _playingFor = 0.0f;  // length of the clip started, 0 when stopped
    int _channel = -1;
    int _channelGeneration = -1;
};
