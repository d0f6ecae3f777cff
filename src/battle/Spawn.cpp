/*
 * Both functions look up a template, in the SkillManager or in the resource store, and instantiate
 * a copy at the given point. The copy belongs to the scene, and callers must test the returned
 * pointer before use.
 */
#include "battle/Spawn.h"

#include "platform/engine/Runtime.h"
#include "state/SkillManager.h"

namespace game {

engine::SceneObject* spawnFromCatalogue(engine::Ref<engine::SceneObject> SkillManager::*entry, engine::Vec3 at) {
    const auto skills = SkillManager::Instance();
    if (!skills) return nullptr;
    // The caller names the template by pointer to member, such as &SkillManager::coin, so one
    // function serves each entry of that type.
    const engine::SceneObject* original = ((*skills).*entry).get();
    return original ? &engine::instantiate(*original, at) : nullptr;
}

engine::SceneObject* spawnFromStore(std::string_view name, engine::Vec3 at) {
    const engine::SceneObject* original = engine::Runtime::current().resources().load(name);
    return original ? &engine::instantiate(*original, at) : nullptr;
}

}  // namespace game
