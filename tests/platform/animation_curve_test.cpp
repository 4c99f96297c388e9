/*
 * Checks how a curve turns keys into a value at a given time, and how a clip sorts named curves
 * into bone tracks and property tracks. The first three tests use curves alone; the last two go
 * through a clip. Nothing is stepped, so no fixture is needed.
 */
#include <gtest/gtest.h>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_curve.h"

namespace {

TEST(AnimationCurve, InterpolatesBetweenKeysAndHoldsOutside) {
    struct Case {
        CurveInterpolation interpolation;
        float at, expected;
    } cases[] = {
        {CurveInterpolation::Linear, 0.25f, 0.5f},   {CurveInterpolation::Linear, -1.0f, 0.0f},
        {CurveInterpolation::Linear, 5.0f, 0.0f},    {CurveInterpolation::Linear, 1.5f, 1.0f},
        {CurveInterpolation::Constant, 0.9f, 0.0f},  {CurveInterpolation::Constant, 1.0f, 2.0f},
        {CurveInterpolation::Smooth, 0.5f, 1.0f},    // symmetric segment: halfway at half time
        {CurveInterpolation::Smooth, 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        // Linear at 1.5 s gives 2 + (0 - 2) * 0.5 = 1. Constant keeps the left key's value up to
        // the next key's exact time: 0 at 0.9 s, 2 at 1.0 s.
        AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}}, c.interpolation);
        EXPECT_NEAR(curve.Evaluate(c.at), c.expected, 1e-5f)
            << static_cast<int>(c.interpolation) << " at " << c.at;
    }
}

TEST(AnimationCurve, SmoothEasesAndNeverOvershootsAPeak) {
    AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_LT(ease.Evaluate(0.25f), 0.25f);  // slow start
    EXPECT_GT(ease.Evaluate(0.75f), 0.75f);  // slow finish
    // Both neighbours are lower, so the curve must be flat at the middle key: any slope there
    // would lift one side above 2.
    AnimationCurve peak({{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}}, CurveInterpolation::Smooth);
    for (float t = 0.0f; t <= 2.0f; t += 0.05f) EXPECT_LE(peak.Evaluate(t), 2.0f + 1e-5f) << t;
}

TEST(AnimationCurve, KeysStaySortedAndReplaceAtTheSameTime) {
    AnimationCurve c;
    c.AddKey(1.0f, 1.0f);
    c.AddKey(0.0f, 5.0f);
    // Overwrites the 1 stored at 1 s, so two keys remain.
    c.AddKey(1.0f, 3.0f);
    ASSERT_EQ(c.keys().size(), 2u);
    EXPECT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_EQ(c.keys()[1].value, 3.0f);
    EXPECT_FLOAT_EQ(c.duration(), 1.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
}

TEST(AnimationClip, CurvesByNameGoToBonesOrProperties) {
    AnimationClip clip("Wave");
    clip.SetCurve("b_Bip/b_Hips", "localScale.y", AnimationCurve::Linear(0, 1, 2, 3));
    clip.SetCurve("Panel", "alpha", AnimationCurve::Linear(0, 0, 0.5f, 1));
    clip.AddPropertyKey("b_Bip", "localEulerAngles.z", 0.25f, 90.0f);
    ASSERT_EQ(clip.boneTracks().size(), 2u);
    EXPECT_TRUE(clip.boneTracks()[0].HasScale());
    EXPECT_FALSE(clip.boneTracks()[0].HasPosition());
    EXPECT_TRUE(clip.boneTracks()[1].Has(TransformChannel::EulerZ));
    ASSERT_EQ(clip.propertyTracks().size(), 1u);
    EXPECT_EQ(clip.propertyTracks()[0].property, "alpha");
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    // Until now the length was the last key's time, 2 s from the hips curve; a set length wins
    // even when shorter.
    clip.SetLength(1.5f);
    EXPECT_FLOAT_EQ(clip.length(), 1.5f);
    EXPECT_FLOAT_EQ(clip.FrameTime(15), 0.5f);
}

TEST(AnimationClip, QuaternionKeysStayOnOneHemisphere) {
    AnimationClip clip("Turn");
    clip.AddRotationKey("b", 0.0f, Quat::Euler(0, 170, 0));
    // The dot product with the first key is cos 170, about -0.98, so the clip must store this key
    // negated. Otherwise y would cancel halfway and the bone would face 0 degrees instead of 180.
    clip.AddRotationKey("b", 1.0f, Quat::Euler(0, -170, 0));
    const auto& curves = clip.boneTracks()[0].curves;
    auto key = [&](TransformChannel c, size_t i) { return curves[static_cast<size_t>(c)].keys()[i].value; };
    Quaternion a(key(TransformChannel::RotationW, 0), key(TransformChannel::RotationX, 0),
                 key(TransformChannel::RotationY, 0), key(TransformChannel::RotationZ, 0));
    Quaternion b(key(TransformChannel::RotationW, 1), key(TransformChannel::RotationX, 1),
                 key(TransformChannel::RotationY, 1), key(TransformChannel::RotationZ, 1));
    EXPECT_GT(glm::dot(a, b), 0.0f);
}

}  // namespace
