#pragma once
// A float over time, given by keyframes. Clips drive every channel (a bone's position x, an
// image's alpha) through one of these, so evaluation is written once.
#include <initializer_list>
#include <vector>

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key; worked out for Smooth curves
    float outTangent = 0.0f;  // slope leaving the key; worked out for Smooth curves
};

enum class CurveInterpolation {
    Linear,    // straight lines between keys
    Smooth,    // cubic Hermite with automatic tangents, flat at the ends and at turning points
    Constant,  // holds each key's value until the next (flags such as an object's active state)
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Linear);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    // Adds a key in time order; a key at the same time replaces the old one. Returns its index.
    int AddKey(float time, float value);
    void SetInterpolation(CurveInterpolation interpolation);
    CurveInterpolation interpolation() const { return _interpolation; }

    // Value at a time; before the first key the first value, after the last the last value.
    // Allocation-free.
    float Evaluate(float time) const;
    // The same, starting the search for the keys around the time at `hint` (the index of the key
    // before it when last asked), and leaving that index there: a clip played forward finds its
    // keys at once instead of searching the whole curve every frame.
    float Evaluate(float time, unsigned short& hint) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }
    float duration() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    void RecalculateTangents();
    float Between(const Keyframe& a, const Keyframe& b, float time) const;

    std::vector<Keyframe> _keys;
    CurveInterpolation _interpolation = CurveInterpolation::Linear;
};
