/*
 * Fits the object's rect to an area so that the picture leaves no part of it bare. The work is
 * redone on each enable and update, so a changed sprite or screen shape is followed; a missing
 * component, parent or picture size leaves the rect as it was.
 */
#include "menu/CoverImage.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace game {

void CoverImage::cover() {
    engine::SceneObject& self = object();
    const auto* image = self.get<engine::ui::Image>();
    auto* rect = self.get<engine::ui::UiRect>();
    const engine::SceneObject* parent = self.transform().parent();
    if (!image || !rect || !parent) return;
    const engine::Vec2 picture = image->sprite.size();
    if (!(picture.x > 0 && picture.y > 0)) return;
    // A bleeding picture covers the whole screen, its notch included; any other its parent.
    const engine::ui::Canvas* screen = rect->bleed ? engine::ui::UiLayout::canvasOf(self) : nullptr;
    const engine::Vec2 area = screen ? screen->size : engine::ui::UiLayout::rectOf(*parent).size;
    // The larger ratio fills both sides: a 100 by 200 picture over 300 by 400 gets max(3, 2) = 3
    // and becomes 300 by 600.
    const float k = std::max(area.x / picture.x, area.y / picture.y);
    rect->stretch = false;
    rect->size = {picture.x * k, picture.y * k};
}

}  // namespace game
