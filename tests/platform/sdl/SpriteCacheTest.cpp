#include "platform/sdl/SpriteCache.h"

#include "platform/engine/Runtime.h"
#include "platform/sdl/SdlDeleter.h"

#include "support/TestScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

using namespace engine;

namespace {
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
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    const Sprite bar = Sprite::make("bar", testscene::solidSvg("#ff8800", 20, 10), {2, 1});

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
