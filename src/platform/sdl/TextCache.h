#pragma once

#include "platform/engine/Math.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;

namespace engine::sdl {

class Fonts;

// Labels rendered by SDL_ttf for one renderer, kept as textures until they go unused: a label that does not
// change costs one texture, whatever the number of frames it is shown.
class TextCache {
public:
    struct Style {
        int pixelSize = 48;
        Color color = Color::white();
        bool bold = false;
        bool outline = true;   // a dark rim, a twelfth of the size wide, at most 4 pixels
        int wrapWidth = 0;     // pixels; 0 breaks lines only at newlines
        ui::Text::Align align = ui::Text::Align::Center;
    };
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer& renderer, const Fonts& fonts);

    // The label's texture (null for empty text or text the font cannot render, which is reported once).
    Label get(std::string_view text, const Style& style, std::uint64_t frame);
    // Lets go of labels last drawn before `frame`.
    void trim(std::uint64_t frame);
    // Of the labels last drawn before `frame`, keeps those drawn latest, up to `bytes` of them, and lets go of the
    // rest: a battle's rising hit numbers fade in eight looks, each a label of its own that is shown once.
    void letGoOfUnused(std::uint64_t frame, std::size_t bytes);
    std::size_t size() const { return entries_.size(); }
    // Labels made from now on are streaming textures, whose pixels can be read to draw them without SDL.
    void setStreaming(bool streaming) { streaming_ = streaming; }

private:
    using Key = std::tuple<std::string, int, std::uint32_t, bool, bool, int, int>;
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
    };

    Entry render(const std::string& text, const Style& style) const;

    SDL_Renderer* renderer_;
    const Fonts* fonts_;
    std::map<Key, Entry> entries_;
    bool streaming_ = false;
};

}  // namespace engine::sdl
