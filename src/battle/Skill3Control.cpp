/*
 * Damages opponents as they enter its trigger and does not end itself there, so one beam can
 * strike several; leaving the camera's trigger removes it.
 */
#include "battle/Skill3Control.h"

#include "battle/Spawn.h"
#include "battle/enemyControl.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "state/SkillManager.h"
#include "state/Tags.h"

namespace game {

void Skill3Control::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& target = other.object();
    if (target.tag == Tags::enemy) {
        spawnFromCatalogue(&SkillManager::effSkill1, target.transform().position());
        // dame must be set right after spawning, since its default of 0 would be passed on.
        if (auto* opponent = target.get<enemyControl>()) opponent->hit(dame);
    } else if (target.tag == Tags::Boss) {
        spawnFromCatalogue(&SkillManager::effUfo, target.transform().position());
        if (auto* opponent = target.get<enemyControl>()) opponent->hit(dame);
    } else if (target.tag == Tags::bulletskill) {
        // The effect is placed before its target is destroyed.
        spawnFromCatalogue(&SkillManager::effSkill1, target.transform().position());
        engine::destroy(target);
    }
}

void Skill3Control::onTriggerExit(engine::Collider& other) {
    if (other.tag() == Tags::MainCamera) engine::destroy(object());
}

}  // namespace game
