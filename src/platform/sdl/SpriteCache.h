#pragma once

#include "platform/engine/Sprite.h"
#include "platform/sdl/SdlDeleter.h"

#include <cstdint>
#include <map>
#include <utility>

struct SDL_Renderer;

namespace engine::sdl {

// Sprite pictures rasterised for one renderer. An SVG is rasterised at the size it is drawn, rounded up to a
// size step (steps of √2), so a picture drawn at many sizes costs a few textures and never looks blurred. A
// picture that cannot be rasterised is reported once in the log, with the sprite's name, and drawn as a
// magenta and black checker.
class SpriteCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool standIn = false;
    };

    explicit SpriteCache(SDL_Renderer& renderer);

    // The sprite's texture for drawing it at about this many pixels; `frame` marks it used.
    Picture get(const Sprite& sprite, float pixelWidth, float pixelHeight, std::uint64_t frame);
    // Lets go of pictures last drawn before `frame`.
    void trim(std::uint64_t frame);
    std::size_t size() const { return entries_.size(); }

    // The side, in pixels, a picture drawn this large is rasterised at: the next size step at or above it.
    static int sizeStep(float pixels);

private:
    struct Entry {
        Sprite sprite;  // keeps the art alive, so its address cannot come to name another picture
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* standIn();

    SDL_Renderer* renderer_;
    std::map<std::pair<const SpriteArt*, int>, Entry> entries_;
    std::map<const SpriteArt*, Sprite> failed_;
    TexturePtr standIn_;
};

}  // namespace engine::sdl
