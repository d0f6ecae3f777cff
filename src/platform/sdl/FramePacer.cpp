/*
 * Measures the time between frame starts and schedules the next.
 */
#include "platform/sdl/FramePacer.h"

namespace engine::sdl {

FramePacer::Clock::duration FramePacer::start(Clock::time_point now) {
    const Clock::duration elapsed = started_ ? now - last_ : period_;
    // Period 16, due 100, started at 105: next due 116, not 121.
    if (!started_ || now - due_ >= period_)
        due_ = now + period_;
    else
        due_ += period_;
    last_ = now;
    started_ = true;
    return elapsed;
}

}  // namespace engine::sdl
