/*
 * Keeps keyframes sorted by time and turns a time into a value. AddKey places keys by binary
 * search, and on a Smooth curve the tangents stored in the keys are worked out again whenever a
 * key is added or the interpolation set, so evaluation just reads them. Evaluate clamps times
 * outside the keys, finds the pair around the time, starting from the caller's hint, and hands
 * that pair to Between for the interpolation.
 */
#include "platform/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

// Keys pass through AddKey, so they may come in any order, and tangents given in them are dropped.
// The interpolation is set last so the slopes are worked out once, over the full set.
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, CurveInterpolation interpolation) {
    for (const Keyframe& k : keys) AddKey(k.time, k.value);
    SetInterpolation(interpolation);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, CurveInterpolation::Smooth);
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0.0f, value}}); }

int AnimationCurve::AddKey(float time, float value) {
    auto it = std::lower_bound(_keys.begin(), _keys.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == time) {
        it->value = value;
    } else {
        it = _keys.insert(it, Keyframe{time, value});
    }
    int index = static_cast<int>(it - _keys.begin());
    if (_interpolation == CurveInterpolation::Smooth) RecalculateTangents();
    return index;
}

void AnimationCurve::SetInterpolation(CurveInterpolation interpolation) {
    _interpolation = interpolation;
    if (_interpolation == CurveInterpolation::Smooth) RecalculateTangents();
}

// Catmull-Rom slopes, flattened at the ends and wherever the curve turns, so a pose held by two
// equal keys stays held and a swing never overshoots the extreme its keys give.
void AnimationCurve::RecalculateTangents() {
    const size_t n = _keys.size();
    for (size_t i = 0; i < n; ++i) {
        float slope = 0.0f;
        if (i > 0 && i + 1 < n) {
            float prev = _keys[i].value - _keys[i - 1].value;
            float next = _keys[i + 1].value - _keys[i].value;
            // Positive when both steps go the same way. Values 0, 1, 3 at times 0, 1, 2 give the
            // middle key a slope of 3 / 2 = 1.5; values 0, 1, 0 leave it at 0.
            if (prev * next > 0.0f) {
                float span = _keys[i + 1].time - _keys[i - 1].time;
                slope = span > 0.0f ? (_keys[i + 1].value - _keys[i - 1].value) / span : 0.0f;
            }
        }
        _keys[i].inTangent = _keys[i].outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    unsigned short hint = 0;
    return Evaluate(time, hint);
}

float AnimationCurve::Evaluate(float time, unsigned short& hint) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Here the keys around `time` are a and a + 1, with a.time <= time < (a + 1).time.
    size_t a = hint;
    // The index is checked before the keys are read, so a hint past the end merely fails here. The
    // next pair is tried before the binary search, which serves jumps and a clip looping back.
    if (!(a + 1 < _keys.size() && _keys[a].time <= time && time < _keys[a + 1].time)) {
        if (a + 2 < _keys.size() && _keys[a + 1].time <= time && time < _keys[a + 2].time) {
            a = a + 1;
        } else {
            auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                         [](float t, const Keyframe& k) { return t < k.time; });
            a = static_cast<size_t>(next - _keys.begin()) - 1;
        }
        hint = static_cast<unsigned short>(a);
    }
    return Between(_keys[a], _keys[a + 1], time);
}

float AnimationCurve::Between(const Keyframe& a, const Keyframe& b, float time) const {
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float u = (time - a.time) / span;
    switch (_interpolation) {
        case CurveInterpolation::Constant:
            return a.value;
        case CurveInterpolation::Smooth: {
            float u2 = u * u, u3 = u2 * u;
            float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
            float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
            // Tangents are slopes per unit of time, while u runs from 0 to 1, hence the factor
            // span. With flat tangents, from 0 at time 0 to 10 at time 2, time 0.5 gives u = 0.25,
            // h01 = 0.15625 and the value 1.5625, where Linear gives 2.5.
            return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
        }
        case CurveInterpolation::Linear:
            break;
    }
    return a.value + (b.value - a.value) * u;
}
