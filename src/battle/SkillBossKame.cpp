/*
 * Takes health from the hero on contact and then destroys itself, while the hero's bullets are
 * destroyed and leave the beam's own health as it was. Only hit() lowers that health.
 */
#include "battle/SkillBossKame.h"

#include "battle/GamePlayUIMananger.h"
#include "battle/HitFeedback.h"
#include "battle/PlayerControl.h"
#include "battle/Spawn.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "state/SkillManager.h"
#include "state/Tags.h"

namespace game {

void SkillBossKame::onTriggerEnter(engine::Collider& other) {
    // A beam that has already burnt the hero this frame burns nothing more.
    if (object().destroying()) return;
    engine::SceneObject& touched = other.object();
    if (touched.tag == Tags::Player) {
        engine::logDebug("Got Player");
        if (auto* hero = touched.get<PlayerControl>()) {
            // May fall below zero; the hero's own update() turns that into the defeat.
            hero->heart -= dame;
            HitFeedback::Hurt(touched, dame);
            if (const auto ui = GamePlayUIMananger::Instance(); ui && ui->healthPlayerSld)
                ui->healthPlayerSld->setValue(hero->heart);
        }
        // Marks the beam, so a further contact in the same frame stops at the destroying() test.
        engine::destroy(object());
    } else if (touched.tag == Tags::bulletskill) {
        spawnFromCatalogue(&SkillManager::effShitBay, transform().position());
        engine::destroy(touched);
    }
}

void SkillBossKame::onTriggerExit(engine::Collider& other) {
    if (other.tag() == Tags::MainCamera) engine::destroy(object());
}

void SkillBossKame::hit(float damehit) {
    heart -= damehit;
    if (heart <= 0) engine::destroy(object());
}

}  // namespace game
