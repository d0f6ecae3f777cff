#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/RowWorkers.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextFit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>
#include <string_view>

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {
class Runtime;
class SceneObject;
class SpriteRenderer;
class ParticleEffect;
}  // namespace engine
namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace engine::sdl {

class Fonts;

// Draws a game's current state into one SDL renderer (a window's or an off-screen surface's), filling the
// whole target: the world through the first active camera, sprites and particle effects by sorting order
// and then creation order, then every UI canvas in its drawing order. Drawing changes nothing in the game,
// and the same state drawn twice gives the same pixels.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer& renderer, const Fonts& fonts);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Gives every canvas the target's aspect (1080 reference pixels high), as layout and presses expect, and
    // the edges its layout keeps clear of.
    static void fitCanvases(Runtime& runtime, const CanvasView& view, ui::Insets safeArea = {});

    void render(const Runtime& runtime);
    CanvasView view() const;
    SDL_Renderer& renderer() const { return *renderer_; }

    // Drawing in canvas reference pixels over what is there, for overlays.
    void fillRect(const Rect& canvasRect, Color color);
    void drawSprite(const Rect& canvasRect, const Sprite& sprite, Color color = Color::white());
    void drawText(const Rect& canvasRect, std::string_view text, float fontSize, Color color = Color::white(),
                  ui::Text::Align align = ui::Text::Align::Center, bool bold = false, bool outline = true);

    // Textures held for pictures and labels.
    std::size_t cachedTextures() const { return sprites_.size() + labels_.size(); }
    // How many draws have waited for a picture to be rasterised.
    std::uint64_t drawsHeld() const { return sprites_.drawsHeld(); }
    // Drawing a window's frames: a picture not made yet at its new size is shown from another size for a
    // frame or two, rather than holding the frame up (screenshots always wait for the exact one); on the
    // software renderer, pictures drawn at their own size go straight into the window's pixels.
    void setLiveDrawing(bool live);
    // Rasterised pictures are kept in this cache on disk and read back from it (see SpriteCache).
    void setDiskCache(std::shared_ptr<PictureDiskCache> disk) { sprites_.setDiskCache(std::move(disk)); }

private:
    struct WorldView {
        Vec2 center;
        float pixelsPerUnit = 1;
        float width = 0, height = 0;
        Vec2 toPixels(Vec2 world) const;
    };

    struct WorldSprite {
        float w = 0, h = 0;
        SpriteCache::Mirror mirror{false, false};
    };
    static WorldSprite sizeInWorld(const SpriteRenderer& renderer, const WorldView& world);
    // Has every picture the scene may draw (its objects, shown or hidden, and the templates it copies)
    // rasterised ahead, on the cache's workers.
    void prepareScene(const Runtime& runtime, const WorldView* world);
    bool coversView(const PixelRect& area) const;
    void clear(Color background);
    // Clears to the background first unless the world's pictures hide it.
    void drawWorld(const Runtime& runtime, const WorldView& world, Color background);
    void drawSpriteRenderer(const SpriteRenderer& renderer, const WorldView& world);
    void drawParticles(const ParticleEffect& effect, const WorldView& world);
    // The place in the UI's drawing order of the last element that hides everything under it (an opaque
    // picture, not faded, over the whole target), or -1 when none does.
    std::ptrdiff_t lastCover(const std::vector<SceneObject*>& order, double now);
    void drawCanvases(const std::vector<SceneObject*>& order, std::size_t from, double now);
    void drawImage(const ui::Image& image, const Rect& canvasRect, Color tint);
    void drawSlider(const ui::Slider& slider, const Rect& canvasRect, bool overImage);
    // `scale` is the label's object's: text grows and shrinks with it, as the tutorial's pop does.
    void drawLabel(const ui::Text& text, const Rect& canvasRect, float scale);
    void drawRadial(SDL_Texture* texture, const PixelRect& area, float fill, Color color);
    void drawDisc(Vec2 center, float radius, Color color);
    void fillPixels(const PixelRect& area, Color color);
    void copy(SDL_Texture* texture, const SDL_Rect* source, PixelRect target);
    // Draws a texture at its own size into the window's pixels with the game's own loops, if it can.
    bool drawDirect(SDL_Texture* texture, const SDL_Rect* source, const PixelRect& at);
    bool fillDirect(const PixelRect& area, PixelTint color);
    // Calls draw(first, end) over the rows of a w by h drawing: a large one shared out among the row workers.
    template <class Draw>
    void inRows(int w, int h, const Draw& draw);
    // The window's pixels, once what SDL has queued is drawn, when the game's own loops can draw into them.
    bool windowPixels(PixelView& pixels);
    SDL_Texture* dot(int side);

    SDL_Renderer* renderer_;
    bool software_;
    bool live_ = false;
    bool direct_ = false;
    std::unique_ptr<RowWorkers> rows_;   // in a live window, drawing directly
    SpriteCache sprites_;
    TextCache labels_;
    TextFit fit_;
    std::map<int, TexturePtr> dots_;   // soft round particles by diameter
    CanvasView view_;
    std::uint64_t frame_ = 0;
    std::uint64_t scenesBuilt_ = 0;
    std::uint64_t sceneStart_ = 0;
};

}  // namespace engine::sdl
