/*
 * Draws from a seeded generator, or first from queues of scripted values, one queue per number
 * type.
 */
#include "platform/engine/Random.h"

#include <algorithm>

namespace engine {

int SeededRandom::rangeInt(int a, int b) {
    // Returning before the draw leaves the generator's sequence where it was.
    if (b <= a) return a;
    std::uniform_int_distribution<std::int64_t> d(a, static_cast<std::int64_t>(b) - 1);
    return static_cast<int>(d(generator_));
}

float SeededRandom::rangeFloat(float a, float b) {
    if (b <= a) return a;
    // Draw on a grid that includes both ends, as the closed range promises.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, steps);
    // Whole numbers up to 2^24 are exact in a float, so t can be exactly 0 or 1.
    const float t = static_cast<float>(d(generator_)) / static_cast<float>(steps);
    return std::clamp(a + (b - a) * t, a, b);
}

int ScriptedRandom::rangeInt(int a, int b) {
    if (ints_.empty()) return fallback_.rangeInt(a, b);
    const int value = ints_.front();
    ints_.pop_front();
    // The scripted value is spent even when the range is empty.
    if (b <= a) return a;
    return std::clamp(value, a, b - 1);
}

float ScriptedRandom::rangeFloat(float a, float b) {
    if (floats_.empty()) return fallback_.rangeFloat(a, b);
    const float value = floats_.front();
    floats_.pop_front();
    if (b <= a) return a;
    return std::clamp(value, a, b);
}

}  // namespace engine
