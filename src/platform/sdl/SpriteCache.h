#pragma once

#include "platform/engine/Sprite.h"
#include "platform/sdl/SdlDeleter.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

struct SDL_Renderer;

namespace engine::sdl {

// Sprite pictures rasterised for one renderer, at the size they are drawn. A graphics card scales textures for
// nothing, so there a picture is rasterised at the next size step (steps of √2) at or above its drawn size: a
// picture drawn at many sizes costs a few textures and never looks blurred. SDL's software renderer scales
// slowly and copies fast, so for it every drawn size (in whole pixels) has a texture of exactly that size.
// Either way a texture depends only on the picture and the size, so the same state draws the same pixels. A
// picture that cannot be rasterised is reported once in the log, with the sprite's name, and drawn as a
// magenta and black checker.
class SpriteCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool standIn = false;
        bool mirrored = false;   // the asked-for mirroring is in the texture itself
    };
    struct Mirror {
        bool x, y;
    };

    SpriteCache(SDL_Renderer& renderer, bool exactSizes);

    // The sprite's texture for drawing it at about this many pixels; `frame` marks it used. Exact textures
    // come mirrored as asked (the software renderer flips a texture by copying it each time it is drawn).
    Picture get(const Sprite& sprite, float pixelWidth, float pixelHeight, std::uint64_t frame,
                Mirror mirror = {false, false});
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

    using Key = std::tuple<const SpriteArt*, int, int, bool, bool>;

    std::pair<int, int> rasterSize(const SpriteArt& art, float pixelWidth, float pixelHeight) const;
    SDL_Texture* standIn();

    SDL_Renderer* renderer_;
    bool exact_;
    std::map<Key, Entry> entries_;
    std::map<const SpriteArt*, Sprite> failed_;
    TexturePtr standIn_;
};

}  // namespace engine::sdl
