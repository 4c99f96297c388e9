/*
 * Collects a clip's keys and curves into one track per bone path and one per pair of path and
 * property name, each created when first asked for. Transform properties go into the bone track's
 * fixed array of curves, where a bit mask records which channels have keys; other names become
 * property tracks. The pose methods split their value into components and pass each to AddKey,
 * which keeps the mask and the keyed length up to date.
 */
#include "platform/animation/animation_clip.h"

namespace {
// The order must match TransformChannel, because ChannelOf turns a position in this table straight
// into a channel: "localScale.y" is at index 11, which is ScaleY.
constexpr std::string_view kChannelNames[AnimationClip::kChannelCount] = {
    "localPosition.x",    "localPosition.y",    "localPosition.z",    "localRotation.x", "localRotation.y",
    "localRotation.z",    "localRotation.w",    "localEulerAngles.x", "localEulerAngles.y",
    "localEulerAngles.z", "localScale.x",       "localScale.y",       "localScale.z",
};
constexpr int Index(TransformChannel c) { return static_cast<int>(c); }
TransformChannel Channel(int i) { return static_cast<TransformChannel>(i); }
}  // namespace

TransformChannel AnimationClip::ChannelOf(std::string_view property) {
    for (int i = 0; i < kChannelCount; ++i)
        if (kChannelNames[i] == property) return Channel(i);
    return TransformChannel::Count;
}

// The reference points into a vector, so it holds only until another bone is added.
AnimationClip::BoneTrack& AnimationClip::Bone(std::string_view path) {
    for (BoneTrack& t : _bones)
        if (t.path == path) return t;
    _bones.emplace_back();
    _bones.back().path = std::string(path);
    return _bones.back();
}

AnimationClip::PropertyTrack& AnimationClip::Property(std::string_view path, std::string_view property) {
    for (PropertyTrack& t : _properties)
        if (t.path == path && t.property == property) return t;
    _properties.push_back(PropertyTrack{std::string(path), std::string(property), {}});
    return _properties.back();
}

void AnimationClip::SetCurve(std::string_view path, std::string_view property, AnimationCurve curve) {
    // Read before the curve is moved away. The keyed length only grows here: replacing a 2 s curve
    // with a 1 s one leaves it at 2 s.
    Extend(curve.duration());
    TransformChannel c = ChannelOf(property);
    if (c == TransformChannel::Count) {
        Property(path, property).curve = std::move(curve);
        return;
    }
    BoneTrack& t = Bone(path);
    // Must be asked before the move below empties the source.
    bool keyed = !curve.empty();
    t.curves[static_cast<size_t>(Index(c))] = std::move(curve);
    const auto bit = static_cast<std::uint16_t>(1u << Index(c));
    // An empty curve clears its bit, which removes the channel from the clip. For EulerY, index 8,
    // the bit is 0x100; with no other Euler bit set, HasEuler turns false.
    t.channels = keyed ? static_cast<std::uint16_t>(t.channels | bit) : static_cast<std::uint16_t>(t.channels & ~bit);
}

void AnimationClip::AddKey(BoneTrack& track, TransformChannel c, float time, float value,
                           CurveInterpolation interpolation) {
    AnimationCurve& curve = track.curves[static_cast<size_t>(Index(c))];
    // Interpolation belongs to the whole curve, so the latest key decides it for the earlier keys
    // too.
    if (curve.interpolation() != interpolation) curve.SetInterpolation(interpolation);
    curve.AddKey(time, value);
    track.channels = static_cast<std::uint16_t>(track.channels | (1u << Index(c)));
    Extend(time);
}

void AnimationClip::AddPositionKey(std::string_view path, float time, const Vector3& p,
                                   CurveInterpolation interpolation) {
    BoneTrack& t = Bone(path);
    // Works because the x, y and z channels follow one another in the enum, as they do for Euler
    // angles and scale.
    for (int i = 0; i < 3; ++i) AddKey(t, Channel(Index(TransformChannel::PositionX) + i), time, p[i], interpolation);
}

void AnimationClip::AddRotationKey(std::string_view path, float time, const Quaternion& rotation,
                                   CurveInterpolation interpolation) {
    // q and -q are the same rotation, but blending their components from one to the other would
    // take the long way round. The new key is therefore negated if it points away from the one
    // before it. Later keys aren't revisited, so keys should be added in time order.
    BoneTrack& t = Bone(path);
    Quaternion q = glm::normalize(rotation);
    const auto& w = t.curves[static_cast<size_t>(Index(TransformChannel::RotationW))];
    if (!w.empty()) {
        // Compare with the key just before this time.
        float before = time;
        // The last earlier key wins: with keys at 0, 0.5 and 1 s and a new one at 0.8 s, before
        // becomes 0.5. With no earlier key it stays at the new key's own time.
        for (const Keyframe& k : w.keys())
            if (k.time < time) before = k.time;
        auto at = [&](TransformChannel c) { return t.curves[static_cast<size_t>(Index(c))].Evaluate(before); };
        Quaternion prev(at(TransformChannel::RotationW), at(TransformChannel::RotationX), at(TransformChannel::RotationY),
                        at(TransformChannel::RotationZ));
        // With prev at w = 1 and q at w = -1 the dot product is -1, so q is stored with w = 1.
        // RotationW stands for all four curves in the check above, since this method fills them
        // together.
        if (glm::dot(prev, q) < 0.0f) q = -q;
    }
    AddKey(t, TransformChannel::RotationX, time, q.x, interpolation);
    AddKey(t, TransformChannel::RotationY, time, q.y, interpolation);
    AddKey(t, TransformChannel::RotationZ, time, q.z, interpolation);
    AddKey(t, TransformChannel::RotationW, time, q.w, interpolation);
}

void AnimationClip::AddEulerKey(std::string_view path, float time, const Vector3& degrees,
                                CurveInterpolation interpolation) {
    BoneTrack& t = Bone(path);
    for (int i = 0; i < 3; ++i) AddKey(t, Channel(Index(TransformChannel::EulerX) + i), time, degrees[i], interpolation);
}

void AnimationClip::AddScaleKey(std::string_view path, float time, const Vector3& s,
                                CurveInterpolation interpolation) {
    BoneTrack& t = Bone(path);
    for (int i = 0; i < 3; ++i) AddKey(t, Channel(Index(TransformChannel::ScaleX) + i), time, s[i], interpolation);
}

void AnimationClip::AddPropertyKey(std::string_view path, std::string_view property, float time, float value,
                                   CurveInterpolation interpolation) {
    TransformChannel c = ChannelOf(property);
    // A transform name is stored as a bone channel, never as a property track. A quaternion
    // component given this way is kept as it is, without the sign check of AddRotationKey.
    if (c != TransformChannel::Count) {
        AddKey(Bone(path), c, time, value, interpolation);
        return;
    }
    PropertyTrack& t = Property(path, property);
    if (t.curve.interpolation() != interpolation) t.curve.SetInterpolation(interpolation);
    t.curve.AddKey(time, value);
    Extend(time);
}

// A length set through SetLength survives this, and so do the name, wrap mode and frame rate.
// Without a set length, the clip's length is 0 again.
void AnimationClip::ClearCurves() {
    _bones.clear();
    _properties.clear();
    _keyedLength = 0.0f;
}
