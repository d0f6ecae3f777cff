/*
 * Sorts what the bullet touches by tag: ordinary opponents and the boss take damage through
 * enemyControl::hit, which handles their death. The bullet outlives a hit on an ordinary opponent
 * but is destroyed by the boss or its attacks.
 */
#include "battle/skill1Control.h"

#include "battle/Spawn.h"
#include "battle/enemyControl.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "state/SkillManager.h"
#include "state/Tags.h"

namespace game {

void skill1Control::onTriggerEnter(engine::Collider& other) {
    // A bullet spent on the boss earlier this frame hits nothing more.
    if (object().destroying()) return;
    engine::SceneObject& target = other.object();
    if (target.tag == Tags::enemy) {
        // The spark is placed at the target, not at the bullet, and appears even if the target has
        // no enemyControl.
        spawnFromCatalogue(&SkillManager::effSkill1, target.transform().position());
        if (auto* opponent = target.get<enemyControl>()) opponent->hit(dame);
    } else if (target.tag == Tags::Boss) {
        spawnFromCatalogue(&SkillManager::effUfo, target.transform().position());
        if (auto* opponent = target.get<enemyControl>()) opponent->hit(dame);
        // Destroying the bullet sets destroying(), so the check at the top ignores further
        // contacts this frame.
        engine::destroy(object());
    } else if (other.tag() == Tags::BossSkill || other.tag() == Tags::KameBoss) {
        engine::destroy(object());
    }
}

void skill1Control::onTriggerExit(engine::Collider& other) {
    if (other.tag() == Tags::MainCamera) engine::destroy(object());
}

}  // namespace game
