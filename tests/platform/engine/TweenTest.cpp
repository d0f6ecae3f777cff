/*
 * Checks the easing curves against their formulas, then runs move and scale tweens through whole
 * frames on game time and on real time. A tween leaves the runtime's count when it finishes or
 * when its object is destroyed, and only finishing calls onComplete.
 */
#include "platform/engine/Runtime.h"
#include "platform/engine/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engine;

TEST(Easing, MatchesTheCurvesFormulas) {
    for (float t : {0.0f, 0.1f, 0.3f, 0.58f, 0.75f, 1.0f}) {
        SCOPED_TRACE(t);
        const float u = t - 1;
        EXPECT_NEAR(ease(Ease::OutBack, t, 0, 1), u * u * (2.70158f * u + 1.70158f) + 1, 1e-5);
        EXPECT_NEAR(ease(Ease::Linear, t, 2, 4), 2 + 2 * t, 1e-6);
        // The end points are set apart because the formula misses 1 at t = 1: it gives 2^-10 * 0.5
        // + 1, about 1.0005, which is outside the tolerance.
        const double elastic = t == 0 ? 0 : t == 1 ? 1
            : std::pow(2.0, -10.0 * t) * std::sin((t - 0.075) * (2 * std::numbers::pi) / 0.3) + 1;
        EXPECT_NEAR(ease(Ease::OutElastic, t, 0, 1), elastic, 1e-4);
    }
    // Here u = -0.42, and 0.1764 * 0.5669 + 1 is about 1.1.
    EXPECT_NEAR(ease(Ease::OutBack, 0.58f, 0, 1), 1.1f, 0.01f) << "overshoots by a tenth";
}

TEST(Tweens, MoveAndScaleOnGameOrRealTime) {
    Runtime runtime;
    SceneObject& mover = runtime.createObject("mover");
    SceneObject& popper = runtime.createObject("popper");
    popper.transform().localScale = {0, 0, 0};
    bool moved = false;
    runtime.tweens().moveTo(mover, {2, 0, 0}, 0.5f, {.onComplete = [&] { moved = true; }});
    runtime.tweens().scaleTo(popper, {1, 1, 0}, 0.5f, {.curve = Ease::OutBack, .realTime = true, .delay = 0, .onComplete = {}});

    Time::setTimeScale(0);
    // 15 frames are half of the 0.5 s, where OutBack stands at about 1.088.
    for (int i = 0; i < 15; ++i) runtime.frame(1.0 / 60);
    EXPECT_EQ(mover.transform().position().x, 0) << "game-time tweens stop with the game";
    EXPECT_GT(popper.transform().localScale.x, 1.0f) << "real-time tweens run on, overshooting half way";
    Time::setTimeScale(1);
    for (int i = 0; i < 30; ++i) runtime.frame(1.0 / 60);
    EXPECT_EQ(mover.transform().position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(popper.transform().localScale, (Vec3{1, 1, 0}));
    EXPECT_TRUE(moved);
    EXPECT_EQ(runtime.tweens().count(), 0u);
}

TEST(Tweens, ATweenOfADestroyedObjectIsDropped) {
    Runtime runtime;
    SceneObject& o = runtime.createObject("o");
    bool completed = false;
    runtime.tweens().moveTo(o, {1, 1, 0}, 0.2f, {.onComplete = [&] { completed = true; }});
    runtime.destroy(o);
    // 20 frames outlast the 0.2 s of the tween, so a completion would have been noticed.
    for (int i = 0; i < 20; ++i) runtime.frame(1.0 / 60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(runtime.tweens().count(), 0u);
}
