#include "platform/sdl/TextCache.h"

#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace engine;

namespace {
// A label cache on a small target of the software renderer, with the game's faces.
class TextCache : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(libraries.start(false, error)) << error;
        ASSERT_TRUE(fonts.open(error)) << error;
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(target.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        cache = std::make_unique<sdl::TextCache>(*renderer, fonts);
    }

    sdl::SdlLibraries libraries;
    sdl::Fonts fonts;
    sdl::SurfacePtr target;
    sdl::RendererPtr renderer;
    std::unique_ptr<sdl::TextCache> cache;
};
}  // namespace

// Labels shown once each (a battle's hit numbers, fading): of the labels not drawn since a frame, only those drawn
// latest are kept, up to the bytes given; the rest are made again if they come back.
TEST_F(TextCache, KeepsOnlyTheLatestOfTheLabelsNoLongerDrawn) {
    const sdl::TextCache::Style style{.pixelSize = 40};
    std::size_t bytes = 0;
    for (int coins = 1; coins <= 100; ++coins) {
        const auto label = cache->get(std::to_string(coins), style, static_cast<std::uint64_t>(coins));
        ASSERT_TRUE(label.texture) << coins;
        if (coins > 90) bytes += static_cast<std::size_t>(label.width) * label.height * 4;
    }
    cache->letGoOfUnused(101, bytes);
    EXPECT_EQ(cache->size(), 10u) << "the last ten shown stay";
    cache->get("95", style, 102);
    EXPECT_EQ(cache->size(), 10u) << "one kept is not made again";
    cache->get("5", style, 102);
    EXPECT_EQ(cache->size(), 11u) << "one let go is made again";
    cache->letGoOfUnused(102, 0);
    EXPECT_EQ(cache->size(), 2u) << "what the latest frame drew stays";
}

// A label fading in or out (a hit number rising, a panel coming in) is one texture at every opacity, drawn at the
// opacity asked for last.
TEST_F(TextCache, ALabelFadingIsOneTexture) {
    SDL_Texture* first = nullptr;
    for (int step = 8; step > 0; --step) {
        const sdl::TextCache::Style style{.pixelSize = 40, .color = {1, 0.5f, 0, static_cast<float>(step) / 8}};
        SDL_Texture* texture = cache->get("-12", style, static_cast<std::uint64_t>(9 - step)).texture;
        ASSERT_TRUE(texture);
        if (!first) first = texture;
        EXPECT_EQ(texture, first) << step;
        Uint8 alpha = 0;
        SDL_GetTextureAlphaMod(texture, &alpha);
        EXPECT_EQ(alpha, static_cast<Uint8>(std::lround(255.0 * step / 8))) << step;
    }
    EXPECT_EQ(cache->size(), 1u);
    cache->get("-12", {.pixelSize = 40, .color = {1, 1, 1, 1}}, 9);
    EXPECT_EQ(cache->size(), 2u) << "another colour is another label";
}
