/*
 * Picks a sprite state from integer parameters and advances its clip by the frame time. update()
 * asks currentState() afresh on each call, so a parameter change takes effect at the next update.
 */
#include "platform/engine/Animator.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"

#include <cmath>

namespace engine {

// A parameter that was never set reads as 0, so a state waiting for 0 matches from the start.
int Animator::getInteger(const std::string& parameter) const {
    const auto it = parameters_.find(parameter);
    return it == parameters_.end() ? 0 : it->second;
}

const Animator::State* Animator::currentState() const {
    for (const State& s : states)
        if (getInteger(s.parameter) == s.value) return &s;
    if (defaultState >= 0 && defaultState < static_cast<int>(states.size())) return &states[defaultState];
    return nullptr;
}

void Animator::update() {
    const State* state = currentState();
    if (!state) return;
    const int index = static_cast<int>(state - states.data());
    // A change of state restarts its clip at the first frame. shown_ begins at -1, so the first
    // state shown counts as a change.
    if (index != shown_) {
        shown_ = index;
        stateTime_ = 0;
    } else {
        stateTime_ += Time::deltaTime();
    }
    if (state->frames.empty()) return;
    const int count = static_cast<int>(state->frames.size());
    int frame = static_cast<int>(std::floor(stateTime_ * state->framesPerSecond));
    // At 8 frames a second, 1.3 seconds gives frame 10; a looped clip of 4 shows 10 % 4 = 2, while
    // an unlooped one holds frame 3.
    frame = state->loop ? frame % count : std::min(frame, count - 1);
    if (auto* renderer = object().get<SpriteRenderer>()) renderer->sprite = state->frames[frame];
}

}  // namespace engine
