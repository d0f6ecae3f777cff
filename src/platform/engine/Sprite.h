#pragma once

#include "platform/engine/Math.h"

#include <memory>
#include <string>

namespace engine {

// The picture behind a sprite: SVG text from the game's art, and the size it covers in world units (or in
// UI reference pixels for pictures used on the canvas). The desktop shell rasterises it at the pixel size
// the screen needs and caches the result; headless runs never look at the SVG.
struct SpriteArt {
    std::string name;
    std::string svg;
    Vec2 size{1, 1};
};

// A cheap, copyable handle to shared art. An empty sprite draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteArt> art) : art_(std::move(art)) {}
    static Sprite make(std::string name, std::string svg, Vec2 size) {
        return Sprite(std::make_shared<const SpriteArt>(SpriteArt{std::move(name), std::move(svg), size}));
    }

    explicit operator bool() const { return art_ != nullptr; }
    const SpriteArt* art() const { return art_.get(); }
    const std::string& name() const { static const std::string none; return art_ ? art_->name : none; }
    Vec2 size() const { return art_ ? art_->size : Vec2{0, 0}; }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.art_ == b.art_; }

private:
    std::shared_ptr<const SpriteArt> art_;
};

}  // namespace engine
