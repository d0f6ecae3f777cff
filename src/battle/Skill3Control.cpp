#include "battle/Skill3Control.h"

#include "battle/Spawn.h"
#include "battle/enemyControl.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "state/SkillManager.h"

namespace game {

void Skill3Control::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& target = other.object();
    if (target.tag == "enemy") {
        spawnFromCatalogue(&SkillManager::effSkill1, target.transform().position());
        if (auto* opponent = target.get<enemyControl>()) opponent->hit(dame);
    } else if (target.tag == "Boss") {
        spawnFromCatalogue(&SkillManager::effUfo, target.transform().position());
        if (auto* opponent = target.get<enemyControl>()) opponent->hit(dame);
    } else if (target.tag == "bulletskill") {
        spawnFromCatalogue(&SkillManager::effSkill1, target.transform().position());
        engine::destroy(target);
    }
}

void Skill3Control::onTriggerExit(engine::Collider& other) {
    if (other.tag() == "MainCamera") engine::destroy(object());
}

}  // namespace game
