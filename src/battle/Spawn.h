#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <string_view>

namespace game {

class SkillManager;

// A copy of one of the battle catalogue's templates at the position, unrotated; null when the catalogue or
// the entry is missing.
engine::SceneObject* spawnFromCatalogue(engine::Ref<engine::SceneObject> SkillManager::*entry, engine::Vec3 at);
// A copy of the resource store's template of that name; null (and a log line) when there is none.
engine::SceneObject* spawnFromStore(std::string_view name, engine::Vec3 at);

}  // namespace game
