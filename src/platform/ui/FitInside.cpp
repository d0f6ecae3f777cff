/*
 * Scales and places a dialog anew on every update, so it follows a change of the canvas or its
 * insets. The scale comes from the safe area and the dialog's unscaled size; the position is then
 * worked back from the parent's rectangle, undoing what UiLayout will apply. Without a canvas, a
 * parent or a positive size it changes nothing.
 */
#include "platform/ui/FitInside.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace engine::ui {

void FitInside::fit() {
    SceneObject& self = object();
    const auto* rect = self.get<UiRect>();
    const Canvas* canvas = UiLayout::canvasOf(self);
    const SceneObject* parent = self.transform().parent();
    if (!rect || !canvas || !parent || !(rect->size.x > 0 && rect->size.y > 0)) return;
    const Rect safe = canvas->safeRect();
    // A dialog of 1200×800 in a safe area of 1000×1080 with margin 20 gets min(960/1200, 1040/800)
    // = 0.8. The lower bound keeps the scale positive when the margins use up the whole area.
    const float k = std::clamp(
        std::min((safe.size.x - 2 * margin) / rect->size.x, (safe.size.y - 2 * margin) / rect->size.y), 0.05f, 1.0f);
    self.transform().localScale = {k, k, 1};
    // Centred on the safe area: the position is taken from the parent's anchor point, in its scale.
    const Rect outer = UiLayout::rectOf(*parent);
    const Vec3 parentScale = parent->transform().lossyScale();
    const Vec2 anchorPoint{outer.left() + rect->anchor.x * outer.size.x,
                           outer.bottom() + rect->anchor.y * outer.size.y};
    const Vec2 offset = safe.center - anchorPoint;
    self.transform().localPosition = {parentScale.x != 0 ? offset.x / parentScale.x : 0,
                                      parentScale.y != 0 ? offset.y / parentScale.y : 0,
                                      self.transform().localPosition.z};
}

}  // namespace engine::ui
