#pragma once
// One clip as a player holds it: its time, speed, weight, layer and wrap mode, and the bones it
// may touch. Reached by name (`animation["PlayerRun"]`); owned by its player.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/wrap_mode.h"

class AnimationMixer;
class Transform;

class AnimationState {
public:
    AnimationState(AnimationMixer* owner, std::shared_ptr<const AnimationClip> clip, std::string name);

    const std::string& name() const { return _name; }
    const AnimationClip* clip() const { return _clip.get(); }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return _clip; }

    // Playback. `time` counts on from the start and is not wrapped (a loop's time keeps
    // growing); `enabled` is whether the state plays. Writing them takes effect next frame.
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    int layer = 0;
    WrapMode wrapMode = WrapMode::Once;
    bool enabled = false;

    float length() const { return _clip ? _clip->length() : 0.0f; }
    float normalizedTime() const;
    void SetNormalizedTime(float t) { time = t * length(); }
    // Once (and Default) clips finish at their end; the others never do.
    bool finishes() const { return wrapMode == WrapMode::Once || wrapMode == WrapMode::Default; }

    // Limits the state to a bone (and, when recursive, everything below it); several may be
    // added. The bone must lie under the animated root; it is remembered by its path.
    void AddMixingTransform(Transform* bone, bool recursive = true);
    void AddMixingTransform(std::string_view path, bool recursive = true);
    void RemoveMixingTransforms();

private:
    friend class AnimationMixer;
    struct Mixing {
        std::string path;
        bool recursive;
        Transform* bone = nullptr;  // resolved when bound
    };

    AnimationMixer* _owner;
    std::shared_ptr<const AnimationClip> _clip;
    std::string _name;
    std::vector<Mixing> _mixing;
    // Per track of the clip: the player's target it drives, or -1 (missing, or outside the
    // mixing transforms).
    std::vector<short> _boneTargets;
    std::vector<short> _propertyTargets;
    // Per curve of the clip (bone tracks' channels, then property tracks): where its keys were
    // found last frame, so the next frame starts looking there.
    std::vector<unsigned short> _keyHints;
    bool _reported = false;  // missing bones were logged once

    // Fades, run by the player.
    float _fadeTarget = 0.0f;
    float _fadeRate = 0.0f;  // weight per second
    bool _fading = false;
    bool _stopWhenFaded = false;
    bool _reachedEnd = false;  // a finishing clip got to its end this frame
};
