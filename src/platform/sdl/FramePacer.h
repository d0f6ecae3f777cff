#pragma once

#include <chrono>

namespace engine::sdl {

// When each frame of a window may start, at most one a period: every frame is due one period after the one
// before was due (not after it happened to wake), so a late wake-up now and then does not slow the rate,
// and a frame that ran more than a period over starts the count again rather than racing to catch up. The
// first frame is due at once.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::duration period) : period_(period) {}

    // The time the next frame may start; in the past, or now, when it may start at once.
    Clock::time_point due() const { return due_; }
    // The frame starts at `now`: gives the real time since the previous one started (one period for the
    // first) and sets when the next is due.
    Clock::duration start(Clock::time_point now);
    // Forgets the frames before (after a pause, the time away is not a frame's): the next is due at once.
    void restart() { started_ = false; }

private:
    Clock::duration period_;
    Clock::time_point due_{};
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine::sdl
