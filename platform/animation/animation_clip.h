#pragma once
// A keyframed clip: curves on the local position, rotation and scale of bones, addressed by
// their path below the animated root ("b_Bip/b_Hips/b_Spine"), and curves on named float
// properties of the objects there (an image's alpha, an object's "active" flag). Clips are
// content: built once, shared by every figure that plays them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_curve.h"
#include "platform/animation/wrap_mode.h"
#include "platform/mathf.h"

// The transform channels a clip can drive. A bone's rotation comes either from a quaternion
// (four curves, blended componentwise and normalised) or from Euler degrees (three curves, which
// can turn past 180 degrees between keys); a bone keyed both ways uses the Euler curves.
enum class TransformChannel : std::uint8_t {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ, RotationW,
    EulerX, EulerY, EulerZ,
    ScaleX, ScaleY, ScaleZ,
    Count
};

class AnimationClip {
public:
    static constexpr int kChannelCount = static_cast<int>(TransformChannel::Count);

    struct BoneTrack {
        std::string path;  // "" is the animated root itself
        std::array<AnimationCurve, kChannelCount> curves;
        std::uint16_t channels = 0;  // bit per TransformChannel that has keys

        bool Has(TransformChannel c) const { return (channels >> static_cast<int>(c)) & 1u; }
        bool HasPosition() const { return channels & 0x0007u; }
        bool HasQuaternion() const { return channels & 0x0078u; }
        bool HasEuler() const { return channels & 0x0380u; }
        bool HasRotation() const { return HasQuaternion() || HasEuler(); }
        bool HasScale() const { return channels & 0x1C00u; }
    };
    struct PropertyTrack {
        std::string path;
        std::string property;
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string clipName = {}) : name(std::move(clipName)) {}

    std::string name;
    WrapMode wrapMode = WrapMode::Default;
    float frameRate = 30.0f;  // authoring rate: keys placed by frame number use it

    // The last key's time, unless set explicitly.
    float length() const { return _length >= 0.0f ? _length : _keyedLength; }
    void SetLength(float seconds) { _length = seconds; }

    // Sets one curve by property name, as an animation editor would: "localPosition.x",
    // "localRotation.w", "localEulerAngles.y", "localScale.z" drive the bone's transform; any
    // other name is a float property found on the object at the path ("active", or one a
    // component offers through AnimatedPropertyHost).
    void SetCurve(std::string_view path, std::string_view property, AnimationCurve curve);

    // Pose keys, for clips authored in code. Keys of one bone share the interpolation given.
    void AddPositionKey(std::string_view path, float time, const Vector3& p,
                        CurveInterpolation interpolation = CurveInterpolation::Linear);
    // Quaternion keys are kept on the same hemisphere as the key before, so that blending
    // componentwise takes the short way.
    void AddRotationKey(std::string_view path, float time, const Quaternion& q,
                        CurveInterpolation interpolation = CurveInterpolation::Linear);
    void AddEulerKey(std::string_view path, float time, const Vector3& degrees,
                     CurveInterpolation interpolation = CurveInterpolation::Linear);
    void AddScaleKey(std::string_view path, float time, const Vector3& s,
                     CurveInterpolation interpolation = CurveInterpolation::Linear);
    void AddPropertyKey(std::string_view path, std::string_view property, float time, float value,
                        CurveInterpolation interpolation = CurveInterpolation::Linear);
    float FrameTime(int frame) const { return frameRate > 0.0f ? static_cast<float>(frame) / frameRate : 0.0f; }

    const std::vector<BoneTrack>& boneTracks() const { return _bones; }
    const std::vector<PropertyTrack>& propertyTracks() const { return _properties; }
    void ClearCurves();

    // The channel a transform property name stands for; Count if it is no transform property.
    static TransformChannel ChannelOf(std::string_view property);

private:
    BoneTrack& Bone(std::string_view path);
    PropertyTrack& Property(std::string_view path, std::string_view property);
    void AddKey(BoneTrack& track, TransformChannel c, float time, float value, CurveInterpolation interpolation);
    void Extend(float time) { _keyedLength = std::max(_keyedLength, time); }

    std::vector<BoneTrack> _bones;
    std::vector<PropertyTrack> _properties;
    float _keyedLength = 0.0f;
    float _length = -1.0f;
};
