/*
 * Small value types for positions, areas and colours, whose operators return new values and leave
 * their operands alone. Equality compares floats exactly, so computed results that look alike may
 * still differ.
 */
#pragma once

#include <cmath>

namespace engine {

// Positions and scales carry a depth (z) as the game's data does; physics and drawing use x and y.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    // Multiplies axis by axis: {2, 3, 1} scaled by {0.5, 2, 1} gives {1, 6, 1}.
    constexpr Vec3 scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    // Depth counts too: {3, 4, 12} has length 13, not 5.
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

// An axis-aligned rectangle given by its centre and full size.
struct Rect {
    Vec2 center;
    Vec2 size;

    // The y axis points up, so top is the larger value: centre {2, 1} with size {4, 2} spans 0 to
    // 4 across and 0 to 2 upwards.
    constexpr float left() const { return center.x - size.x / 2; }
    constexpr float right() const { return center.x + size.x / 2; }
    constexpr float bottom() const { return center.y - size.y / 2; }
    constexpr float top() const { return center.y + size.y / 2; }
    constexpr bool contains(Vec2 p) const {
        // Edges are inside, so a point on a shared edge lies in both rectangles. A negative size
        // contains nothing.
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
};

// A default colour is opaque white, unlike the vectors, which start at zero.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
