#pragma once

#include <cstdint>
#include <string>

namespace artgen {

// A colour of the art's palettes, 8 bits a channel, written into SVG as "#rrggbb".
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;

    static constexpr Rgb hex(std::uint32_t v) {
        return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    }
    // t = 0 keeps this colour, t = 1 gives the other.
    constexpr Rgb mix(Rgb o, float t) const {
        const auto m = [t](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t + 0.5f);
        };
        return {m(r, o.r), m(g, o.g), m(b, o.b)};
    }
    constexpr Rgb lighter(float t) const { return mix({255, 255, 255}, t); }
    constexpr Rgb darker(float t) const { return mix({0, 0, 0}, t); }

    std::string css() const {
        static constexpr char digits[] = "0123456789abcdef";
        std::string s = "#";
        for (const std::uint8_t c : {r, g, b}) {
            s += digits[c >> 4];
            s += digits[c & 15];
        }
        return s;
    }
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The ink of every outline: a deep violet-black reads cleaner than black over saturated fills.
inline constexpr Rgb kInk = Rgb::hex(0x1c1433);
inline constexpr Rgb kWhite = Rgb::hex(0xffffff);

}  // namespace artgen
