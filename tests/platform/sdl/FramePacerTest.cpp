/*
 * Feeds the pacer made-up time points instead of a real clock: start() takes the moment a frame
 * begins and returns the time to count for it, and due() then gives the next deadline.
 */
#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

using namespace engine::sdl;
using namespace std::chrono_literals;

namespace {
constexpr auto period = 10ms;
const FramePacer::Clock::time_point zero{};
}  // namespace

TEST(FramePacer, TheFirstFrameStartsAtOnceAndCountsAsOnePeriod) {
    FramePacer pacer(period);
    EXPECT_LE(pacer.due(), zero + 5s) << "nothing to wait for before the first frame";
    EXPECT_EQ(pacer.start(zero + 5s), period);
    EXPECT_EQ(pacer.due(), zero + 5s + period);
}

TEST(FramePacer, DeadlinesStayOnTheGridWhenWakingLate) {
    FramePacer pacer(period);
    pacer.start(zero);
    // Woken 3 ms late: the next frame is still due 20 ms after the first, not 10 ms after the late wake.
    EXPECT_EQ(pacer.start(zero + 13ms), 13ms);
    EXPECT_EQ(pacer.due(), zero + 20ms);
    // Counted from the late wake at 13 ms, so 13 + 7 still adds up to the 20 ms that passed.
    EXPECT_EQ(pacer.start(zero + 20ms), 7ms);
    EXPECT_EQ(pacer.due(), zero + 30ms);
}

TEST(FramePacer, AFrameOverAPeriodLateStartsTheCountAgain) {
    FramePacer pacer(period);
    pacer.start(zero);
    EXPECT_EQ(pacer.start(zero + 45ms), 45ms);
    // 45 + 10: the grid now begins at the late frame, where the old one would give 50 ms.
    EXPECT_EQ(pacer.due(), zero + 55ms) << "no burst of frames to catch up";
}

TEST(FramePacer, ARestartForgetsTheTimeAway) {
    FramePacer pacer(period);
    pacer.start(zero);
    pacer.restart();
    // One period, as for a first frame, not the 60 s since the last start.
    EXPECT_EQ(pacer.start(zero + 60s), period);
    EXPECT_EQ(pacer.due(), zero + 60s + period);
}
