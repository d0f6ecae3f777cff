/*
 * Checks the coroutine sequences of a behaviour against the frame clock: when waits end, and what
 * nesting, stopping, deactivating and destroying do to them. The sequences add a label to a shared
 * list as they pass each point, while the tests step the runtime by sixtieths of a second and
 * compare the list or the number of frames it took. Delayed calls through invoke are checked in
 * the same way.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

struct Steps : Behaviour {
    std::vector<std::string> done;

    // The label is taken by value so that it lives in the coroutine's own frame; a reference to
    // the caller's temporary would dangle after the first wait.
    Sequence waitThen(float seconds, std::string label) {
        co_await waitSeconds(seconds);
        done.push_back(label);
    }
    Sequence realThen(float seconds, std::string label) {
        co_await waitRealSeconds(seconds);
        done.push_back(label);
    }
    Sequence outer() {
        done.push_back("outer begins");
        Sequence inner = waitThen(0.1f, "inner");
        co_await inner;
        done.push_back("outer ends");
    }
    Sequence stopper() {
        done.push_back("stopper before");
        // The running coroutine is among those stopped, yet it goes on to its next co_await, so
        // the last label below must never appear.
        stopAllSequences();
        done.push_back("stopper runs on");
        co_await nextFrame();
        done.push_back("stopper resumed");
    }
};

// Returns how many frames passed until the list held count entries, 0 if it already did. If the
// entries never come, the loop gives up and returns the limit, so a broken wait shows up as a
// wrong number and not as a hang.
int framesUntil(Runtime& runtime, const std::vector<std::string>& done, std::size_t count, int limit = 1000) {
    int frames = 0;
    while (done.size() < count && frames < limit) {
        runtime.frame(frameSeconds);
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(Sequences, GameTimeWaitsEndOnTheFrameTheClockReaches) {
    Runtime runtime;
    Steps& steps = runtime.createObject("o").add<Steps>();
    steps.startSequence(steps.waitThen(1.0f, "one second"));
    EXPECT_EQ(framesUntil(runtime, steps.done, 1), 60);
    steps.startSequence(steps.waitThen(0.0f, "zero"));
    EXPECT_EQ(framesUntil(runtime, steps.done, 2), 1) << "a zero wait resumes on the next frame";
}

TEST(Sequences, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    Runtime runtime;
    Steps& steps = runtime.createObject("o").add<Steps>();
    steps.startSequence(steps.waitThen(0.5f, "game"));
    steps.startSequence(steps.realThen(0.5f, "real"));
    Time::setTimeScale(0);
    // These 120 frames are two real seconds, four times what the real wait needs. The game clock
    // stands still meanwhile, so the game wait still has its full 0.5 s, or 30 frames, to go
    // afterwards.
    for (int i = 0; i < 120; ++i) runtime.frame(frameSeconds);
    EXPECT_EQ(steps.done, (std::vector<std::string>{"real"}));
    Time::setTimeScale(1);
    EXPECT_EQ(framesUntil(runtime, steps.done, 2), 30);
}

TEST(Sequences, NestedSequenceRunsInside) {
    Runtime runtime;
    Steps& steps = runtime.createObject("o").add<Steps>();
    steps.startSequence(steps.outer());
    EXPECT_EQ(steps.done, (std::vector<std::string>{"outer begins"})) << "runs at once up to its first wait";
    framesUntil(runtime, steps.done, 3);
    EXPECT_EQ(steps.done, (std::vector<std::string>{"outer begins", "inner", "outer ends"}));
}

TEST(Sequences, StopAllFromInsideRunsOnToTheNextWaitOnly) {
    Runtime runtime;
    Steps& steps = runtime.createObject("o").add<Steps>();
    steps.startSequence(steps.waitThen(0.1f, "other"));
    steps.startSequence(steps.stopper());
    // Half a second, well past the 0.1 s of the other sequence, so its missing label shows that it
    // was stopped too.
    for (int i = 0; i < 30; ++i) runtime.frame(frameSeconds);
    EXPECT_EQ(steps.done, (std::vector<std::string>{"stopper before", "stopper runs on"}));
    EXPECT_EQ(runtime.sequenceCount(), 0u);
}

TEST(Sequences, EndWithTheirObject) {
    for (const bool destroyIt : {false, true}) {
        SCOPED_TRACE(destroyIt ? "destroyed" : "deactivated");
        Runtime runtime;
        SceneObject& o = runtime.createObject("o");
        Steps& steps = o.add<Steps>();
        steps.startSequence(steps.waitThen(0.1f, "late"));
        runtime.frame(frameSeconds);
        if (destroyIt) {
            runtime.destroy(o);
        } else {
            o.setActive(false);
        }
        for (int i = 0; i < 20; ++i) runtime.frame(frameSeconds);
        // After destruction steps refers to a component that is gone, so its list may be read only
        // in the deactivated case.
        if (!destroyIt) {
            EXPECT_TRUE(steps.done.empty());
        }
        EXPECT_EQ(runtime.sequenceCount(), 0u);
    }
}

TEST(Sequences, InvokeRunsAfterGameTimeUnlessTheObjectIsGone) {
    Runtime runtime;
    int calls = 0;
    SceneObject& kept = runtime.createObject("kept");
    SceneObject& gone = runtime.createObject("gone");
    kept.add<Steps>().invoke([&] { ++calls; }, 0.25f);
    // Adding 100 makes a call from the destroyed object stand out from the one expected call.
    gone.add<Steps>().invoke([&] { calls += 100; }, 0.25f);
    runtime.destroy(gone);
    // 0.25 s is 15 frames: nothing may have run after 14, and the call comes on the next.
    for (int i = 0; i < 14; ++i) runtime.frame(frameSeconds);
    EXPECT_EQ(calls, 0);
    runtime.frame(frameSeconds);
    EXPECT_EQ(calls, 1);
}
