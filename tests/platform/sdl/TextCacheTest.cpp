#include "platform/sdl/TextCache.h"

#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

// Labels shown once each (a battle's hit numbers, fading): of the labels not drawn since a frame, only those drawn
// latest are kept, up to the bytes given; the rest are made again if they come back.
TEST(TextCache, KeepsOnlyTheLatestOfTheLabelsNoLongerDrawn) {
    sdl::SdlLibraries libraries;
    sdl::Fonts fonts;
    std::string error;
    ASSERT_TRUE(libraries.start(false, error)) << error;
    ASSERT_TRUE(fonts.open(error)) << error;
    sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    sdl::TextCache labels(*renderer, fonts);
    const sdl::TextCache::Style style{.pixelSize = 40};
    std::size_t bytes = 0;
    for (int coins = 1; coins <= 100; ++coins) {
        const auto label = labels.get(std::to_string(coins), style, static_cast<std::uint64_t>(coins));
        ASSERT_TRUE(label.texture) << coins;
        if (coins > 90) bytes += static_cast<std::size_t>(label.width) * label.height * 4;
    }
    labels.letGoOfUnused(101, bytes);
    EXPECT_EQ(labels.size(), 10u) << "the last ten shown stay";
    labels.get("95", style, 102);
    EXPECT_EQ(labels.size(), 10u) << "one kept is not made again";
    labels.get("5", style, 102);
    EXPECT_EQ(labels.size(), 11u) << "one let go is made again";
    labels.letGoOfUnused(102, 0);
    EXPECT_EQ(labels.size(), 2u) << "what the latest frame drew stays";
}

// A label fading in or out (a hit number rising, a panel coming in) is one texture at every opacity, drawn at the
// opacity asked for last.
TEST(TextCache, ALabelFadingIsOneTexture) {
    sdl::SdlLibraries libraries;
    sdl::Fonts fonts;
    std::string error;
    ASSERT_TRUE(libraries.start(false, error)) << error;
    ASSERT_TRUE(fonts.open(error)) << error;
    sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    sdl::TextCache labels(*renderer, fonts);
    SDL_Texture* first = nullptr;
    for (int step = 8; step > 0; --step) {
        const sdl::TextCache::Style style{.pixelSize = 40, .color = {1, 0.5f, 0, static_cast<float>(step) / 8}};
        SDL_Texture* texture = labels.get("-12", style, static_cast<std::uint64_t>(9 - step)).texture;
        ASSERT_TRUE(texture);
        if (!first) first = texture;
        EXPECT_EQ(texture, first) << step;
        Uint8 alpha = 0;
        SDL_GetTextureAlphaMod(texture, &alpha);
        EXPECT_EQ(alpha, static_cast<Uint8>(std::lround(255.0 * step / 8))) << step;
    }
    EXPECT_EQ(labels.size(), 1u);
    labels.get("-12", {.pixelSize = 40, .color = {1, 1, 1, 1}}, 9);
    EXPECT_EQ(labels.size(), 2u) << "another colour is another label";
}
