#pragma once

#include "platform/engine/Math.h"
#include "platform/sdl/CanvasView.h"

#include <functional>
#include <string_view>
#include <vector>

struct SDL_Renderer;

namespace engine::sdl {

class SceneRenderer;

// Something shown over the whole game, above the UI, that may take the player's input while it is up (the
// simulated ads). Every hook is optional.
struct Overlay {
    // Draws after the UI. The renderer is the window's or a screenshot's, so a texture made here belongs to
    // the renderer of that call only; `painter` draws sprites, rectangles and text in canvas coordinates with
    // caches kept for its own renderer.
    std::function<void(SDL_Renderer& renderer, const CanvasView& view, SceneRenderer& painter)> draw{};
    // Sees a pointer press (in canvas reference pixels) before the UI does; true keeps it from the UI.
    std::function<bool(Vec2 canvasPoint)> press{};
    // Sees a key (by KeyMap name: "Escape", "Up", ...) before the shortcut table; true keeps it from the game.
    std::function<bool(std::string_view keyName)> key{};
    // The banners it shows on a canvas of that size (reference pixels), for pictures of the interface.
    std::function<std::vector<Rect>(Vec2 canvasSize)> banners{};
};

}  // namespace engine::sdl
