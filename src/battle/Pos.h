#pragma once

#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"

namespace game {

// A lane of the boss and the UFOs, counted from the top.
enum class Pos : int { top = 1, mid = 2, bot = 3 };

// The lane's height on the field; any value that is neither top nor mid stands for the bottom lane.
constexpr float laneHeight(Pos lane) {
    switch (lane) {
        case Pos::top: return 1.5f;
        case Pos::mid: return -0.3f;
        default: return -2.1f;
    }
}

// A random lane other than the one given, so that a hop always changes lane.
inline Pos otherLane(Pos current) {
    int next = static_cast<int>(current);
    while (next == static_cast<int>(current)) next = engine::Random::range(1, 4);
    return static_cast<Pos>(next);
}

}  // namespace game
