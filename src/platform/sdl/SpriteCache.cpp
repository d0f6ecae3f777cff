#include "platform/sdl/SpriteCache.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace engine::sdl {

namespace {
constexpr int smallestStep = 8;
constexpr int largestStep = 4096;

// Why the text cannot be a picture, or empty when it may be one. The rasteriser needs the picture's size
// from its svg element (and leaks what it parsed when there is none), so that is checked here first.
std::string notAPicture(std::string_view svg) {
    if (svg.empty()) return "the picture has no SVG text";
    const auto open = svg.find("<svg");
    if (open == std::string_view::npos) return "the text is not SVG";
    const auto close = svg.find('>', open);
    if (close == std::string_view::npos) return "the svg element is not closed";
    const std::string_view tag = svg.substr(open, close - open);
    const auto has = [&](std::string_view attribute) { return tag.find(attribute) != std::string_view::npos; };
    if (!has("viewBox=") && !(has("width=") && has("height="))) return "the svg element gives no size (viewBox, or width and height)";
    return {};
}

// Turns a 32-bit surface over, left for right and/or top for bottom, in place.
void mirrorPixels(SDL_Surface& surface, SpriteCache::Mirror mirror) {
    if (surface.format->BytesPerPixel != 4) return;
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch); };
    if (mirror.x)
        for (int y = 0; y < surface.h; ++y) std::reverse(row(y), row(y) + surface.w);
    if (mirror.y)
        for (int y = 0; y < surface.h / 2; ++y) std::swap_ranges(row(y), row(y) + surface.w, row(surface.h - 1 - y));
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer& renderer, bool exactSizes) : renderer_(&renderer), exact_(exactSizes) {}

int SpriteCache::sizeStep(float pixels) {
    if (!(pixels > smallestStep)) return smallestStep;
    const double halfOctaves = std::ceil(2 * std::log2(pixels / smallestStep) - 1e-9);
    const int step = static_cast<int>(std::lround(smallestStep * std::pow(2.0, halfOctaves / 2)));
    return std::min(std::max(step, static_cast<int>(std::ceil(pixels))), largestStep);
}

std::pair<int, int> SpriteCache::rasterSize(const SpriteArt& art, float pixelWidth, float pixelHeight) const {
    const auto whole = [](float v) {
        const float pixels = std::fabs(v);
        return pixels < largestStep ? std::max(1, static_cast<int>(std::lround(pixels))) : largestStep;
    };
    if (exact_) return {whole(pixelWidth), whole(pixelHeight)};
    // A step in the art's own proportions, whatever the box it is drawn into.
    const int step = sizeStep(std::max(std::fabs(pixelWidth), std::fabs(pixelHeight)));
    const float longest = std::max(std::fabs(art.size.x), std::fabs(art.size.y));
    const float fx = longest > 0 ? std::fabs(art.size.x) / longest : 1;
    const float fy = longest > 0 ? std::fabs(art.size.y) / longest : 1;
    return {whole(static_cast<float>(step) * fx), whole(static_cast<float>(step) * fy)};
}

SpriteCache::Picture SpriteCache::get(const Sprite& sprite, float pixelWidth, float pixelHeight, std::uint64_t frame,
                                      Mirror mirror) {
    const SpriteArt* art = sprite.art();
    if (!art) return {};
    if (failed_.count(art)) return {standIn(), true, false};
    if (!exact_) mirror = {false, false};

    const auto [width, height] = rasterSize(*art, pixelWidth, pixelHeight);
    const Key key{art, width, height, mirror.x, mirror.y};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame;
        return {it->second.texture.get(), false, exact_};
    }

    std::string problem = notAPicture(art->svg);
    SurfacePtr surface;
    if (problem.empty()) {
        SDL_RWops* source = SDL_RWFromConstMem(art->svg.data(), static_cast<int>(art->svg.size()));
        surface.reset(IMG_LoadSizedSVG_RW(source, width, height));
        SDL_RWclose(source);
    }
    // The rasteriser keeps the SVG's own proportions; an exact texture is stretched to its size once, here.
    if (surface && exact_ && (surface->w != width || surface->h != height)) {
        SurfacePtr fitted(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format));
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
        if (fitted && SDL_BlitScaled(surface.get(), nullptr, fitted.get(), nullptr) == 0) surface = std::move(fitted);
    }
    if (surface && (mirror.x || mirror.y)) mirrorPixels(*surface, mirror);
    TexturePtr texture;
    if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        if (problem.empty()) problem = SDL_GetError();
        logWarning("sprite \"" + art->name + "\" cannot be drawn (" + problem + "); showing a stand-in");
        failed_.emplace(art, sprite);
        return {standIn(), true, false};
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_Texture* raw = texture.get();
    entries_.emplace(key, Entry{sprite, std::move(texture), frame});
    return {raw, false, exact_};
}

void SpriteCache::trim(std::uint64_t frame) {
    std::erase_if(entries_, [frame](const auto& e) { return e.second.lastUsed < frame; });
}

SDL_Texture* SpriteCache::standIn() {
    if (standIn_) return standIn_.get();
    constexpr int squares = 8;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, squares, squares, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < squares; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < squares; ++x) row[x] = (x + y) % 2 ? black : magenta;
    }
    standIn_.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (standIn_) SDL_SetTextureScaleMode(standIn_.get(), SDL_ScaleModeNearest);
    return standIn_.get();
}

}  // namespace engine::sdl
