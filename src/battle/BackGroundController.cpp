#include "battle/BackGroundController.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Canvas.h"

namespace game {

namespace {

// The screen's width over its height. The canvases take the screen's shape (the shell fits them before each
// frame), so any of them tells it; without one the game is at its reference shape.
float screenAspect() {
    const auto* canvas = engine::Runtime::current().findObjectOfType<engine::ui::Canvas>();
    const engine::Vec2 size = canvas ? canvas->size : engine::ui::Canvas::referenceSize;
    return size.y > 0 ? size.x / size.y : 1;
}

}  // namespace

void BackGroundController::start() {
    sr = object().get<engine::SpriteRenderer>();
    ResizeSpriteToScree();
}

void BackGroundController::ResizeSpriteToScree() {
    const auto* camera = engine::Runtime::current().findObjectOfType<engine::Camera>();
    const auto* renderer = sr.get();
    const bool sized = size.x > 0 && size.y > 0;
    if (!camera || (!renderer && !sized)) {
        engine::logWarning(object().name + " cannot fill the screen: it needs a camera and a sprite renderer");
        return;
    }
    const engine::Vec2 world = sized ? size : renderer->bounds().size;
    if (world.x <= 0 || world.y <= 0) {
        engine::logWarning(object().name + " cannot fill the screen: its sprite has no size");
        return;
    }
    const float h = camera->orthographicSize;
    engine::Vec3& scale = transform().localScale;
    scale = {2 * h * screenAspect() / world.x, 2 * h / world.y, scale.z};
}

}  // namespace game
