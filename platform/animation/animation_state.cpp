/*
 * Derives a state's normalized time and records which bones limit it. Mixing bones are stored as
 * paths, and each change to them marks the owning mixer unbound, so its next Apply resolves them.
 */
#include "platform/animation/animation_state.h"

#include "platform/animation/animation_mixer.h"
#include "platform/game_object.h"
#include "platform/log.h"

AnimationState::AnimationState(AnimationMixer* owner, std::shared_ptr<const AnimationClip> clip, std::string name)
    : _owner(owner), _clip(std::move(clip)), _name(std::move(name)) {}

float AnimationState::normalizedTime() const {
    float len = length();
    // Time is not wrapped, so a looping clip goes beyond 1: time 5 on a length of 2 gives 2.5.
    return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::AddMixingTransform(Transform* bone, bool recursive) {
    Transform* root = _owner->root();
    if (!bone || !root || !bone->IsChildOf(root)) {
        Log::Warning("Animation state '" + _name + "': mixing transform " +
                   (bone ? "'" + bone->name() + "' is not under the animated object" : std::string("is missing")) +
                   "; ignored");
        return;
    }
    // The path from the root down to the bone.
    std::string path;
    // Climbs from the bone, putting each parent's name in front and leaving the root's out: Hand
    // below Arm becomes "Arm/Hand". The check above ensures the climb meets the root.
    for (Transform* t = bone; t != root; t = t->parent()) path = path.empty() ? t->name() : t->name() + "/" + path;
    AddMixingTransform(std::string_view(path), recursive);
}

void AnimationState::AddMixingTransform(std::string_view path, bool recursive) {
    _mixing.push_back(Mixing{std::string(path), recursive});
    _owner->MarkUnbound();
}

void AnimationState::RemoveMixingTransforms() {
    _mixing.clear();
    _owner->MarkUnbound();
}
