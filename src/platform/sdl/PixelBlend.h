#pragma once

#include <cstdint>

namespace engine::sdl {

// 32-bit pixels in memory, 0xAARRGGBB (SDL's ARGB8888; in RGB888 the top byte is unused). `pitch` in bytes.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

struct PixelTint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Draws the w by h block of `source` at (sx, sy) into `target` at (x, y), unscaled, cut to the target's edges:
// with `blend` the source's straight alpha (taken as fully opaque when `opaque`), scaled by the tint's alpha, lays
// its tinted colour over what is there, as SDL's software renderer blends; without, it is copied (tinted). SDL's
// loops do this a pixel at a time and tint at a fraction of their speed; these are written for the compiler to
// run several pixels at once, rounding within a level of SDL's.
void drawPixels(const PixelView& source, int sx, int sy, int w, int h, PixelView& target, int x, int y,
                PixelTint tint, bool blend, bool opaque);

// Fills the w by h block at (x, y) of `target`, cut to its edges, with `colour` laid over what is there by its
// alpha, to the level SDL's software renderer fills a blended rectangle (written outright when opaque).
void fillPixels(PixelView& target, int x, int y, int w, int h, PixelTint colour);

}  // namespace engine::sdl
