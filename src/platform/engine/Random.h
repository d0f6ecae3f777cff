#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

// Where random draws come from. The game draws through Random (below); tests inject a source to force a draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [a, b): never yields b. Returns a when b <= a.
    virtual int rangeInt(int a, int b) = 0;
    // Uniform in [a, b]: may yield either bound.
    virtual float rangeFloat(float a, float b) = 0;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}
    int rangeInt(int a, int b) override;
    float rangeFloat(float a, float b) override;

private:
    std::mt19937 generator_;
};

// Hands out scripted values first, in order, then falls back to a seeded source. A scripted value outside the
// asked range is clamped into it, so a test cannot produce a draw the game could never see.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::uint32_t seed = 1) : fallback_(seed) {}
    void pushInt(int value) { ints_.push_back(value); }
    void pushFloat(float value) { floats_.push_back(value); }
    int rangeInt(int a, int b) override;
    float rangeFloat(float a, float b) override;

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandom fallback_;
};

}  // namespace engine
