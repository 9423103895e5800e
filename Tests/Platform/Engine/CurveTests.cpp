#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/UI/AnimationCurve.h"

namespace {

using Platform::UI::AnimationCurve;
using Platform::UI::Keyframe;

TEST(CurveTest, EaseInOutIsSmoothstepBetweenItsKeysAndHoldsOutside) {
    auto curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case {
        float t, expected;
    } cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}, {3, 1}};
    for (auto c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5) << "t = " << c.t;
}

TEST(CurveTest, HermiteSegmentsUseTheKeysTangents) {
    // Tangents of the straight line make the segment that line.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-5);
    EXPECT_NEAR(line.Evaluate(1.5f), 3, 1e-5);

    // An arriving tangent of -4 overshoots: 7t^2 - 6t^3 peaks above 1 before settling on it.
    AnimationCurve overshoot({{0, 0, 0, 0}, {1, 1, -4, 0}});
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, overshoot.Evaluate(i / 100.0f));
    EXPECT_GT(peak, 1);
    EXPECT_NEAR(peak, 1.4115f, 1e-3);
    EXPECT_NEAR(overshoot.Evaluate(0.5f), 1.0f, 1e-5);

    // Three keys, unsorted on input; values hit every key exactly.
    AnimationCurve three({{1, 2, 0, 0}, {0, 0, 0, 0}, {0.5f, 5, 0, 0}});
    EXPECT_FLOAT_EQ(three.Evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(three.Evaluate(1), 2);
    EXPECT_EQ(three.Keys().front().time, 0);
}

TEST(CurveTest, DegenerateCurvesAnswerSensibly) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    EXPECT_EQ(AnimationCurve({{0.5f, 7, 0, 0}}).Evaluate(2), 7);
    AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 3, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.9f), 1);
    EXPECT_EQ(step.Evaluate(1), 3);
    EXPECT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(std::nanf("")), 0);
}

}  // namespace
