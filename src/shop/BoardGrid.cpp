/*
 * Places the active children in a row-by-row grid on every update, so children added, hidden or
 * destroyed since the last one close up without gaps.
 */
#include "shop/BoardGrid.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace game {

void BoardGrid::update() {
    const int perRow = std::max(1, columns);
    int index = 0;
    for (engine::SceneObject* child : object().transform().children()) {
        if (!child->activeSelf() || child->destroying()) continue;
        const auto column = static_cast<float>(index % perRow);
        const auto row = static_cast<float>(index / perRow);
        if (auto* rect = child->get<engine::ui::UiRect>()) rect->anchor = {0, 1};
        // With the default values, index 6 is column 1, row 1: x = 120 + 252 = 372, y = -180 - 372
        // = -552, the cell's centre measured from the top left anchor.
        child->transform().localPosition = {cellSize.x / 2 + column * (cellSize.x + spacing.x),
                                             -cellSize.y / 2 - row * (cellSize.y + spacing.y), 0};
        ++index;
    }
}

}  // namespace game
