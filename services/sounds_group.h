#pragma once
// One cue: interchangeable clips played on a small pool of sources. A play draws one clip and
// starts it on every source that is free at that moment; when all are busy the cue is dropped.
#include <memory>
#include <vector>

#include "platform/component.h"

class AudioClip;
class AudioSource;

class SoundsGroup : public Component {
public:
    std::vector<std::shared_ptr<AudioClip>> _soundClips;
    std::vector<AudioSource*> _audioSource;

    void Start() override;
    void PlayRandomSound();
};
