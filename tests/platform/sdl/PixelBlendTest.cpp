#include "platform/sdl/PixelBlend.h"

#include "platform/sdl/SdlDeleter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace engine::sdl;

namespace {
constexpr int side = 37;   // not a multiple of the loops' width, so their tails are drawn too

SurfacePtr noise(Uint32 format, std::uint32_t seed, bool translucent) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format));
    std::mt19937 random(seed);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < side * side; ++i) {
        // Every kind of alpha: none, full, and between.
        const std::uint32_t alpha = !translucent ? 255 : i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : random() & 255;
        pixels[i] = alpha << 24 | (random() & 0xffffff);
    }
    return surface;
}

PixelView view(SDL_Surface& s) { return {static_cast<std::uint32_t*>(s.pixels), s.pitch, s.w, s.h}; }

int largestDifference(const SDL_Surface& a, const SDL_Surface& b) {
    int largest = 0;
    for (int i = 0; i < side * side; ++i) {
        const std::uint32_t x = static_cast<const std::uint32_t*>(a.pixels)[i];
        const std::uint32_t y = static_cast<const std::uint32_t*>(b.pixels)[i];
        for (int shift = 0; shift < 24; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>((x >> shift) & 255) - static_cast<int>((y >> shift) & 255)));
    }
    return largest;
}
}  // namespace

// The window's own loops draw what SDL's software renderer draws, within rounding: blended or copied,
// tinted or not, from pictures with and without an alpha channel.
TEST(PixelBlend, DrawsWhatSdlDraws) {
    struct Case {
        const char* what;
        Uint32 sourceFormat;
        bool blend;
        PixelTint tint;
    };
    const Case cases[] = {
        {"blended", SDL_PIXELFORMAT_ARGB8888, true, {}},
        {"faded", SDL_PIXELFORMAT_ARGB8888, true, {255, 255, 255, 204}},
        {"tinted and faded", SDL_PIXELFORMAT_ARGB8888, true, {100, 200, 30, 77}},
        {"copied", SDL_PIXELFORMAT_ARGB8888, false, {}},
        {"opaque, faded", SDL_PIXELFORMAT_RGB888, true, {255, 255, 255, 128}},
        {"opaque, tinted", SDL_PIXELFORMAT_RGB888, false, {40, 255, 90, 255}},
        {"invisible", SDL_PIXELFORMAT_ARGB8888, true, {255, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool opaque = c.sourceFormat == SDL_PIXELFORMAT_RGB888;
        SurfacePtr source = noise(c.sourceFormat, 1, !opaque);
        SurfacePtr ours = noise(SDL_PIXELFORMAT_RGB888, 2, false), sdls = noise(SDL_PIXELFORMAT_RGB888, 2, false);

        RendererPtr renderer(SDL_CreateSoftwareRenderer(sdls.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), source.get()));
        SDL_SetTextureBlendMode(texture.get(), c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture.get(), c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture.get(), c.tint.a);
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderFlush(renderer.get());

        PixelView target = view(*ours);
        drawPixels(view(*source), 0, 0, side, side, target, 0, 0, c.tint, c.blend, opaque);
        // SDL's untinted blend rounds up to two levels off the exact result, which these loops keep within one.
        EXPECT_LE(largestDifference(*ours, *sdls), 3);
    }
}

// A block of the picture lands where it is asked, cut at the target's edges; nothing outside it changes.
TEST(PixelBlend, DrawsOnlyTheBlockWithinTheTarget) {
    const std::uint32_t red = 0xffff0000u, blue = 0xff0000ffu;
    std::uint32_t picture[4 * 4];
    for (std::uint32_t& p : picture) p = blue;
    picture[1 * 4 + 1] = red;   // the block's corner
    std::uint32_t screen[6 * 5] = {};
    PixelView target{screen, 6 * 4, 6, 5};
    // The picture's lower right 3x3, drawn two pixels off the left edge and one above the top.
    drawPixels({picture, 4 * 4, 4, 4}, 1, 1, 3, 3, target, -2, -1, {}, true, false);
    const auto at = [&](int x, int y) { return screen[y * 6 + x]; };
    EXPECT_EQ(at(0, 0), blue) << "the block's third column, second row";
    EXPECT_EQ(at(0, 1), blue);
    EXPECT_EQ(at(1, 0), 0u) << "right of the block";
    EXPECT_EQ(at(0, 2), 0u) << "below the block";
    drawPixels({picture, 4 * 4, 4, 4}, 1, 1, 3, 3, target, 4, 3, {}, false, false);
    EXPECT_EQ(at(4, 3), red) << "the block's corner";
    EXPECT_EQ(at(5, 4), blue);
    EXPECT_EQ(at(3, 3), 0u);
}

// A filled rectangle, translucent or opaque, is exactly what SDL's software renderer fills, cut at the target's
// edges.
TEST(PixelBlend, FillsWhatSdlFills) {
    for (const PixelTint colour :
         {PixelTint{200, 30, 90, 235}, PixelTint{10, 250, 128, 77}, PixelTint{90, 91, 92, 255}}) {
        SCOPED_TRACE(static_cast<int>(colour.a));
        SurfacePtr ours = noise(SDL_PIXELFORMAT_RGB888, 3, false), sdls = noise(SDL_PIXELFORMAT_RGB888, 3, false);
        RendererPtr renderer(SDL_CreateSoftwareRenderer(sdls.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
        const SDL_Rect block{-3, 5, 30, side};
        SDL_RenderFillRect(renderer.get(), &block);
        SDL_RenderFlush(renderer.get());

        PixelView target = view(*ours);
        fillPixels(target, block.x, block.y, block.w, block.h, colour);
        EXPECT_EQ(largestDifference(*ours, *sdls), 0);
    }
}
