/*
 * Recomputes the row on each update: gathers the active children that are not being destroyed,
 * shrinks the row if they need more than its width, then spaces them around its centre.
 */
#include "menu/StagePath.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <vector>

namespace game {

void StagePath::update() {
    engine::SceneObject& row = object();
    std::vector<engine::SceneObject*> entries;
    // Entries of a list just replaced are still here until the end of the frame.
    for (engine::SceneObject* child : row.transform().children())
        if (child->activeSelf() && !child->destroying()) entries.push_back(child);
    if (entries.empty()) return;

    // Each entry takes a full step: 5 entries at 360 need 1800, so a row 900 wide is scaled by
    // 0.5. A row with room to spare stays at 1.
    const float width = step * static_cast<float>(entries.size());
    float fit = 1;
    if (const auto* rect = row.get<engine::ui::UiRect>(); rect && width > rect->size.x)
        fit = rect->size.x / width;
    row.transform().localScale = {fit, fit, 1};
    // Three entries at 360 stand at -360, 0 and 360, in the row's own units before its scale.
    const float first = -step * static_cast<float>(entries.size() - 1) / 2;
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->transform().localPosition.x = first + step * static_cast<float>(i);
}

}  // namespace game
