/*
 * Rescales a sprite on each update to fill the camera's view, taking the view's height from the
 * camera and its shape from a canvas. If either is absent, the last scale stays.
 */
#include "menu/CoverView.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace game {

void CoverView::update() {
    const engine::Runtime& runtime = engine::Runtime::current();
    const auto* camera = runtime.findObjectOfType<engine::Camera>();
    // Every canvas has the screen's proportions: the view is as wide as they are.
    const auto* canvas = runtime.findObjectOfType<engine::ui::Canvas>();
    const auto* look = object().get<engine::SpriteRenderer>();
    if (!camera || !canvas || !look || !(canvas->size.y > 0)) return;
    const engine::Vec2 picture = look->sprite.size();
    if (!(picture.x > 0 && picture.y > 0)) return;
    // orthographicSize is half the view's height: a size of 5 with a 1600 by 900 canvas gives a
    // view 10 high and about 17.8 wide.
    const float height = 2 * camera->orthographicSize;
    const float width = height * canvas->size.x / canvas->size.y;
    const float k = std::max(width / picture.x, height / picture.y);
    transform().localScale = {k, k, 1};
}

}  // namespace game
