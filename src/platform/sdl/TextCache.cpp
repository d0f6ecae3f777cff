#include "platform/sdl/TextCache.h"

#include "platform/engine/Log.h"
#include "platform/sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::sdl {

namespace {
// Wider rims would show the stamps they are made of.
constexpr int maxRim = 4;
// SDL_ttf copies a label onto the stack and wraps it in time that grows with the square of its length: a
// label longer than any screen can hold is cut, at a character's boundary, before it gets there.
constexpr std::size_t maxLabelBytes = 8192;

std::string_view drawable(std::string_view text) {
    if (text.size() <= maxLabelBytes) return text;
    // text[end] is the first byte left out. If a three-byte character starts at 8191, the byte at
    // 8192 is a continuation byte, so end steps back to 8191 and the whole character goes.
    std::size_t end = maxLabelBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Red lands in the top byte, so opaque red is 0xFF0000FF. Colours that round to the same bytes
// share a label.
std::uint32_t packed(Color c) {
    return std::uint32_t{channel(c.r)} << 24 | std::uint32_t{channel(c.g)} << 16 | std::uint32_t{channel(c.b)} << 8 |
           channel(c.a);
}

int wrappedAlign(ui::Text::Align align) {
    switch (align) {
        case ui::Text::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case ui::Text::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case ui::Text::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, const Fonts& fonts) : renderer_(&renderer), fonts_(&fonts) {}

TextCache::Label TextCache::get(std::string_view text, const Style& style, std::uint64_t frame) {
    text = drawable(text);
    if (text.empty() || style.pixelSize < 1) return {};
    // The label's opacity is its texture's, set at each draw: a label fading in or out is one texture.
    const Color opaque{style.color.r, style.color.g, style.color.b, 1};
    Key key{std::string(text), style.pixelSize, packed(opaque), style.bold, style.outline, std::max(style.wrapWidth, 0),
            static_cast<int>(style.align)};
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::move(key), render(std::string(text), style)).first;
    it->second.lastUsed = frame;
    if (SDL_Texture* texture = it->second.texture.get()) SDL_SetTextureAlphaMod(texture, channel(style.color.a));
    return {it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::trim(std::uint64_t frame) {
    std::erase_if(entries_, [frame](const auto& e) { return e.second.lastUsed < frame; });
}

void TextCache::letGoOfUnused(std::uint64_t frame, std::size_t bytes) {
    // Asked every frame of a live window, and nearly always under the bound: only a sum then.
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_)
        if (entry.lastUsed < frame) total += entry.bytes();
    if (total <= bytes) return;
    std::vector<const Entry*> unused;
    for (const auto& [key, entry] : entries_)
        if (entry.lastUsed < frame) unused.push_back(&entry);
    std::sort(unused.begin(), unused.end(), [](const Entry* a, const Entry* b) { return a->lastUsed > b->lastUsed; });
    std::size_t kept = 0;
    std::uint64_t drawnBy = 0;
    for (const Entry* e : unused) {
        kept += e->bytes();
        if (kept > bytes) {
            drawnBy = e->lastUsed;
            break;
        }
    }
    std::erase_if(entries_, [drawnBy](const auto& e) { return e.second.lastUsed <= drawnBy; });
}

TextCache::Entry TextCache::render(const std::string& text, const Style& style) const {
    TTF_Font* font = fonts_->face(style.bold);
    if (!font) return {};
    const SDL_Color ink{channel(style.color.r), channel(style.color.g), channel(style.color.b), 255};
    const auto wrap = static_cast<Uint32>(std::max(style.wrapWidth, 0));
    TTF_SetFontSize(font, style.pixelSize);
    TTF_SetFontWrappedAlign(font, wrappedAlign(style.align));
    SurfacePtr face(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, wrap));
    if (!face) {
        logWarning("label \"" + text + "\" cannot be drawn: " + TTF_GetError());
        return {};
    }
    SurfacePtr result;
    if (style.outline) {
        // The rim is the same text in black, stamped around the face: the lines break exactly as the face's do.
        SurfacePtr dark(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{0, 0, 0, 255}, wrap));
        const int r = std::clamp(style.pixelSize / 12, 1, maxRim);
        result.reset(SDL_CreateRGBSurfaceWithFormat(0, face->w + 2 * r, face->h + 2 * r, 32, SDL_PIXELFORMAT_ARGB8888));
        if (dark && result) {
            SDL_FillRect(result.get(), nullptr, SDL_MapRGBA(result->format, 0, 0, 0, 0));
            SDL_SetSurfaceBlendMode(dark.get(), SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceBlendMode(face.get(), SDL_BLENDMODE_BLEND);
            const int d = (r * 7 + 5) / 10;  // r / sqrt(2): the diagonals sit on the same circle
            for (const auto& [dx, dy] : {std::pair{-r, 0}, {r, 0}, {0, -r}, {0, r}, {-d, -d}, {d, -d}, {-d, d}, {d, d}}) {
                SDL_Rect at{r + dx, r + dy, dark->w, dark->h};
                SDL_BlitSurface(dark.get(), nullptr, result.get(), &at);
            }
            SDL_Rect at{r, r, face->w, face->h};
            SDL_BlitSurface(face.get(), nullptr, result.get(), &at);
        } else {
            result.reset();
        }
    }
    if (!result) result = std::move(face);

    Entry entry;
    if (streaming_ && result->format->format == SDL_PIXELFORMAT_ARGB8888) {
        entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, result->w,
                                              result->h));
        if (entry.texture && SDL_UpdateTexture(entry.texture.get(), nullptr, result->pixels, result->pitch) != 0)
            entry.texture.reset();
    }
    if (!entry.texture) entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, result.get()));
    if (!entry.texture) return {};
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);   // its opacity is set as it is drawn (get)
    entry.width = result->w;
    entry.height = result->h;
    return entry;
}

}  // namespace engine::sdl
