#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace game {

// A row of templates in the battle catalogue: a hero's figures by form, its skill shots, a boss's attacks.
struct SkillPrefab {
    std::vector<engine::Ref<engine::SceneObject>> skill;
};

}  // namespace game
