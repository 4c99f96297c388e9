#pragma once
// The playback core shared by the clip player (Animation) and the state machine (Animator):
// holds the states, binds their clips' tracks to the bones and properties under the animated
// root, advances their time and fades, and blends them onto the transforms.
//
// Blending, per bone channel: layers from the highest down; a layer takes as much of the
// remaining weight as its states carry (scaled down when they carry more), so a higher layer at
// full weight overrides everything below it on the bones it animates. Weight no layer takes keeps
// the bone's current value, so a clip fading in starts from the pose the figure is in.
//
// Bindings are resolved when the states change or the hierarchy does, never per frame; the
// per-frame path allocates nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated_property_host.h"
#include "platform/animation/animation_state.h"
#include "platform/mathf.h"

class GameObject;
class Transform;

class AnimationMixer {
public:
    // `kind` names the owner in log lines ("Animation", "Animator").
    explicit AnimationMixer(const char* kind) : _kind(kind) {}
    AnimationMixer(const AnimationMixer&) = delete;
    AnimationMixer& operator=(const AnimationMixer&) = delete;

    void SetRoot(Transform* root);
    Transform* root() const { return _root; }
    const char* kind() const { return _kind; }

    // Adds a state for a clip under a name (owners keep names unique where they need to).
    AnimationState* AddState(std::shared_ptr<const AnimationClip> clip, std::string_view name);
    void SetClip(AnimationState* s, std::shared_ptr<const AnimationClip> clip);
    AnimationState* Find(std::string_view name) const;
    int IndexOf(const AnimationState* state) const;
    int stateCount() const { return static_cast<int>(_states.size()); }
    AnimationState* state(int i) const { return _states[static_cast<size_t>(i)].get(); }

    // Immediate changes.
    void Stop(AnimationState* s);
    void FadeTo(AnimationState* s, float target, float fadeLength, bool stopWhenFaded);
    bool AnyEnabled() const;

    // One frame: move time and fades on by dt...
    void Advance(float dt);
    // ...then blend the states onto the bones and properties, and stop the clips that
    // finished. Returns true when some clip finished.
    bool Apply();

    void MarkUnbound() { _bound = false; }
    // Bones left unsampled while no frame is drawn (see Animation::SetShownOnly).
    void SetShownOnly(std::vector<Transform*> bones) {
        _shownOnly = std::move(bones);
        _bound = false;
    }
    int boneTargetCount() const { return static_cast<int>(_bones.size()); }

    // Logs a line once per distinct text for this player, so a game that asks every frame for a
    // clip that is not there reports it once.
    void ReportOnce(std::string_view what);

private:
    struct BoneTarget {
        Transform* transform;
        Vector3 current, position, scale, currentScale;
        Quaternion currentRotation, rotation;
        float layerSum[3], remaining[3];
    };
    struct PropertyTarget {
        GameObject* object;          // for the built-in "active" flag
        AnimatedPropertyHost* host;  // or a component's property
        int index;
        float current, value, layerSum, remaining;
    };

    void Bind();
    void BindState(AnimationState& s);
    Transform* Resolve(std::string_view path) const;
    bool Allowed(const AnimationState& s, const Transform* t) const;
    bool LeftUndrawn(const Transform* t) const;
    short BoneTargetFor(Transform* t);
    short PropertyTargetFor(GameObject* object, std::string_view property);
    void BlendLayer(size_t begin, size_t end);
    void SampleBone(const AnimationClip::BoneTrack& track, BoneTarget& target, float t, const float f[3],
                    unsigned short* hints);
    void Write();
    std::string Owner() const;

    const char* _kind;
    Transform* _root = nullptr;
    std::vector<std::unique_ptr<AnimationState>> _states;
    std::vector<BoneTarget> _bones;
    std::vector<PropertyTarget> _properties;
    std::vector<short> _order;  // playing states by layer, highest first
    std::vector<std::string> _reported;
    std::vector<Transform*> _shownOnly;
    unsigned long long _boundVersion = 0;
    bool _bound = false;
    bool _boundDrawing = true;  // whether frames were drawn when the bindings were made
};
