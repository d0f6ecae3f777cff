#include "platform/sdl/SpriteCache.h"

#include "platform/engine/Runtime.h"
#include "platform/sdl/SdlDeleter.h"

#include "support/TestScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {
// A software renderer drawing into a small picture of its own.
struct SoftwareTarget {
    sdl::SurfacePtr surface;
    sdl::RendererPtr renderer;
    explicit SoftwareTarget(Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, format)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {}
};

// An opaque 2:1 picture, and a round one that leaves its corners clear.
Sprite orangeBar(std::string name) { return Sprite::make(std::move(name), testscene::solidSvg("#ff8800", 20, 10), {2, 1}); }
Sprite whiteRing() {
    return Sprite::make("ring", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                "<circle cx='5' cy='5' r='4' fill='#fff'/></svg>", {1, 1});
}

std::pair<int, int> sizeOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {w, h};
}
}  // namespace

// A graphics card gets a few textures per picture, in size steps; the software renderer gets one of exactly
// each drawn size, mirrored as drawn. A texture never depends on what was drawn before it.
TEST(SpriteTextures, SizesFollowTheRenderer) {
    Runtime runtime;
    const SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    SDL_Renderer* renderer = target.renderer.get();
    const Sprite bar = orangeBar("bar");

    sdl::SpriteCache stepped(*renderer, false);
    const auto first = stepped.get(bar, 100, 50, 1);
    EXPECT_EQ(sizeOf(first.texture), (std::pair{128, 64}));
    EXPECT_EQ(stepped.get(bar, 110, 55, 1).texture, first.texture) << "the same step";
    EXPECT_NE(stepped.get(bar, 200, 100, 1).texture, first.texture) << "the next step";
    EXPECT_FALSE(stepped.get(bar, 100, 50, 1, {true, false}).mirrored) << "the card flips when it draws";
    EXPECT_EQ(stepped.size(), 2u);

    sdl::SpriteCache exact(*renderer, true);
    EXPECT_EQ(sizeOf(exact.get(bar, 100, 50, 1).texture), (std::pair{100, 50}));
    EXPECT_EQ(sizeOf(exact.get(bar, 110.4f, 55, 1).texture), (std::pair{110, 55}));
    EXPECT_EQ(sizeOf(exact.get(bar, 80, 80, 1).texture), (std::pair{80, 80})) << "stretched to the drawn box";
    const auto mirrored = exact.get(bar, 100, 50, 1, {true, false});
    EXPECT_TRUE(mirrored.mirrored);
    EXPECT_NE(mirrored.texture, exact.get(bar, 100, 50, 1).texture);
    EXPECT_EQ(exact.size(), 4u);

    exact.get(bar, 100, 50, 5);
    exact.trim(5);
    EXPECT_EQ(exact.size(), 1u) << "only what was drawn lately is kept";
}

namespace {
// Runs frames until the cache holds a texture of exactly this size for the sprite, drawn live; 0 if it never does.
std::uint64_t framesUntilExact(sdl::SpriteCache& cache, const Sprite& sprite, int w, int h, std::uint64_t frame) {
    for (const std::uint64_t last = frame + 2000; frame < last; ++frame) {
        cache.collect(frame);
        if (sizeOf(cache.get(sprite, static_cast<float>(w), static_cast<float>(h), frame).texture) == std::pair{w, h})
            return frame;
        SDL_Delay(1);
    }
    return 0;
}
}  // namespace

// Pictures asked for ahead are made on workers and drawn when ready; a live window shows a picture at a new
// size from the size it has while the new one is made, but only for a size that stays.
TEST(SpriteTextures, MadeAheadAndKeptWhileTheSceneMayDrawThem) {
    Runtime runtime;
    const SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    SDL_Renderer* renderer = target.renderer.get();
    const Sprite bar = orangeBar("bar");
    const Sprite ring = whiteRing();

    sdl::SpriteCache cache(*renderer, true);
    cache.setLiveDrawing(true);
    cache.prepare(bar, 100, 50);
    cache.prepare(bar, 100, 50);
    cache.prepare(ring, 40, 40);
    const auto first = cache.get(bar, 100, 50, 1);
    EXPECT_EQ(sizeOf(first.texture), (std::pair{100, 50})) << "a draw waits for a picture on its way";
    EXPECT_TRUE(first.opaque);
    EXPECT_FALSE(cache.get(ring, 40, 40, 1).opaque) << "a round picture leaves its corners clear";

    EXPECT_EQ(cache.get(bar, 130, 65, 2).texture, first.texture) << "a new size is drawn from the one there is";
    EXPECT_EQ(cache.get(bar, 131, 66, 3).texture, first.texture);
    cache.collect(200);
    EXPECT_EQ(cache.size(), 2u) << "sizes passing by in a tween get no texture of their own";
    EXPECT_GT(framesUntilExact(cache, bar, 120, 60, 10), 10u) << "a size that stays gets its own texture";

    // Long unused: other sizes of a picture go, the last one drawn stays while its scene lasts.
    cache.trim(5000, 1);
    EXPECT_EQ(cache.size(), 2u);
    cache.trim(5000, 4000);
    EXPECT_EQ(cache.size(), 0u) << "pictures of an earlier scene go";

    // In a live window a new scene lets go at once of what only the scenes before it drew.
    cache.get(bar, 100, 50, 5001);
    cache.get(ring, 40, 40, 5001);
    ASSERT_EQ(cache.size(), 2u);
    cache.beginScene(5002);
    cache.prepare(ring, 40, 40);
    cache.endScenesBefore();
    EXPECT_EQ(cache.size(), 1u) << "the bar, which the new scene does not draw, went";
    EXPECT_EQ(sizeOf(cache.get(ring, 40, 40, 5002).texture), (std::pair{40, 40})) << "the ring it asked for stayed";
    cache.trim(5002 + 1, 5002);
    EXPECT_EQ(cache.size(), 1u) << "and counts as the new scene's";
}

// The workers hold back while the pictures they have made, not yet textures, pass a few megabytes; every
// picture asked for still comes, also those a draw waits for.
TEST(SpriteTextures, ManyLargePicturesAskedForAheadAllCome) {
    Runtime runtime;
    const SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    sdl::SpriteCache cache(*target.renderer, true);
    std::vector<Sprite> panels;
    for (int i = 0; i < 8; ++i) panels.push_back(orangeBar("panel" + std::to_string(i)));
    for (const Sprite& p : panels) cache.prepare(p, 1400, 700);   // 3.7 MiB each
    SDL_Delay(50);
    for (std::size_t i = panels.size(); i-- > 0;)
        EXPECT_EQ(sizeOf(cache.get(panels[i], 1400, 700, 1).texture), (std::pair{1400, 700})) << i;
    cache.collect(2);
    EXPECT_EQ(cache.size(), panels.size());
}

// Where no thread can run (the browser build), pictures asked for ahead wait on the frame thread: a draw makes
// only its own at once, and the rest are made a few a frame.
TEST(SpriteTextures, WithoutWorkersTheFrameThreadMakesThemAFewAFrame) {
    Runtime runtime;
    const SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    SDL_Renderer* renderer = target.renderer.get();
    const Sprite bar = orangeBar("bar");
    const Sprite dot = Sprite::make("dot", testscene::solidSvg("#0088ff", 10, 10), {1, 1});

    sdl::SpriteCache cache(*renderer, true, 0);
    cache.prepare(bar, 100, 50);
    cache.prepare(dot, 40, 40);
    EXPECT_EQ(cache.size(), 0u) << "nothing is made while it is only asked for";
    EXPECT_EQ(sizeOf(cache.get(bar, 100, 50, 1).texture), (std::pair{100, 50}));
    EXPECT_EQ(cache.size(), 1u) << "a draw makes its own picture only";
    cache.collect(2);
    EXPECT_EQ(cache.size(), 2u) << "the next frame makes what was asked for ahead";
    cache.prepare(bar, 100, 50);
    cache.collect(3);
    EXPECT_EQ(cache.size(), 2u) << "a picture made is not made again";
}

// In a live window a picture nobody asked for ahead holds up only a scene's first frame; later it is made on a
// worker and left out until it comes (a panel shown a frame late), so no frame waits for rasterising. The
// pictures come in the window's layouts: opaque ones in the target's, translucent ones as ARGB.
TEST(SpriteTextures, ALiveWindowNeverWaitsAfterTheFirstFrame) {
    Runtime runtime;
    const SoftwareTarget target(SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    SDL_Renderer* renderer = target.renderer.get();
    const Sprite panel = orangeBar("panel");
    const Sprite ring = whiteRing();
    const auto format = [](SDL_Texture* t) {
        Uint32 f = 0;
        SDL_QueryTexture(t, &f, nullptr, nullptr, nullptr);
        return f;
    };

    sdl::SpriteCache cache(*renderer, true, std::nullopt, SDL_PIXELFORMAT_RGB888);
    cache.setLiveDrawing(true);
    const auto first = cache.get(ring, 30, 30, 1);
    ASSERT_TRUE(first.texture) << "the first frame waits";
    EXPECT_EQ(format(first.texture), Uint32{SDL_PIXELFORMAT_ARGB8888});
    cache.setWaitForMissing(false);
    EXPECT_FALSE(cache.get(panel, 100, 50, 2).texture) << "a later frame does not";
    const std::uint64_t shown = framesUntilExact(cache, panel, 100, 50, 3);
    EXPECT_GT(shown, 0u) << "it comes from a worker";
    const auto made = cache.get(panel, 100, 50, shown);
    EXPECT_TRUE(made.opaque);
    EXPECT_EQ(format(made.texture), Uint32{SDL_PIXELFORMAT_RGB888});
}
