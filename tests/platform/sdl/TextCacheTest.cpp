#include "platform/sdl/TextCache.h"

#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

using namespace engine;

// A count running up makes a label a frame, each shown once: of the labels not drawn since a frame, only those
// drawn latest are kept, up to the bytes given; the rest are made again if they come back.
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
