/*
 * Holds an opponent's life from walking to removal. Projectiles and blasts call hit(), which
 * lowers health, pauses the walk and calls die() at zero; die() drops effects and rewards and
 * raises the static counters on PlayerControl that the spawners read. Touching the hero or leaving
 * the screen removes the object without die(), so neither gives a coin nor counts as a kill. What
 * die() does depends on the object's name first and its tag second, so spawners must name their
 * copies correctly.
 */
#include "battle/enemyControl.h"

#include "audio/SoundManager.h"
#include "battle/CatalogueEntry.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/HitFeedback.h"
#include "battle/PlayerControl.h"
#include "battle/Spawn.h"
#include "battle/daucontrol.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "state/CharacterData.h"
#include "state/SkillManager.h"
#include "state/StageController.h"
#include "state/Tags.h"
#include "state/TemplateNames.h"

#include <string>

namespace game {

void enemyControl::update() {
    if (move) transform().translate({-engine::Time::smoothDeltaTime() * Speed, 0, 0});
}

void enemyControl::hit(float damehit) {
    // An opponent killed earlier this frame is gone: it is neither hit nor counted again.
    if (object().destroying()) return;
    heart -= damehit;
    HitFeedback::Hit(object(), damehit);
    if (object().tag == Tags::Boss)
        if (const auto ui = GamePlayUIMananger::Instance(); ui && ui->hpBarBoss) {
            // The bar mirrors the boss's health, and bossbarcontrol reads it to decide the win, so
            // it is written before die() can run.
            ui->hpBarBoss->setValue(heart);
            engine::logDebug(engine::formatReal(ui->hpBarBoss->value()));
        }
    // Stops only the walk in update(); the opponent can still be hit or touch the hero while
    // paused.
    move = false;
    invoke([this] { backmove(); }, hitPause);
    // Exactly zero is death: 100 health goes after hits of 60 and 40.
    if (heart > 0) return;
    die();
}

void enemyControl::backmove() { move = true; }

void enemyControl::die() {
    engine::SceneObject& self = object();
    const engine::Vec3 at = transform().position();
    spawnFromCatalogue(&SkillManager::effShitBay, at);
    // Destruction is deferred, so the name and tag are still readable below. Meanwhile
    // destroying() is true, which keeps a second hit in the same frame from counting the kill
    // twice.
    engine::destroy(self);

    // The draw runs from 0 to 99, so 30 of its 100 values drop a coin.
    if (engine::Random::range(0, 100) < coinChance)
        if (engine::SceneObject* coin = spawnFromCatalogue(&SkillManager::coin, at))
            if (auto* value = coin->get<daucontrol>()) value->numAdd = droppedCoin;

    const auto stages = StageController::Instance();
    const int planet = stages ? stages->currentPlanet : 0;
    // Names are compared before tags, so a boss carrying this name gets the sound, reward and boss
    // count, while another object tagged Boss gets just the explosion further down.
    if (self.name == TemplateNames::boss1) {
        if (auto sound = Varno::SoundManager::Instance())
            if (const auto* voice = catalogueEntry(sound->listBossSound, planet, "listBossSound"))
                sound->PlaySound(voice->dead, true, 1);
        spawnFromCatalogue(&SkillManager::effBossDied, at);
        if (engine::SceneObject* reward = spawnFromStore(TemplateNames::coinsbig, at))
            if (auto* value = reward->get<daucontrol>())
                if (const auto roster = CharacterData::Instance())
                    if (const Boss* boss = catalogueEntry(roster->dataBoss.listBoss, planet, "the boss list"))
                        value->numAdd = static_cast<int>(boss->coin);
        ++PlayerControl::countBossdie;
    } else if (self.name == TemplateNames::ufo1) {
        spawnFromCatalogue(&SkillManager::effUfo, at);
        ++PlayerControl::countUFO;
        // Equality rather than at least: the win fires on the kill that reaches the quota and not
        // again if the counter goes past it.
        if (stages && PlayerControl::countUFO == stages->stageNow.maxUfo) {
            const auto* layout = catalogueEntry(stages->listStage.listPlanet, planet, "the planet layout");
            // Stage ids count from 0, so on a planet with 10 stages id 9 is the last, as 9 + 1 ==
            // 10. With no layout entry no win is declared here.
            const bool lastStage = layout && stages->stageNow.id + 1 == static_cast<int>(layout->listStage.size());
            // On a planet's last stage the boss comes instead.
            if (layout && !lastStage) {
                if (auto hero = PlayerControl::Player) hero->callSpawn = true;
                GamePlayUIMananger::winStage();
            }
        }
    } else if (self.tag == Tags::Boss) {
        spawnFromCatalogue(&SkillManager::effBossDied, at);
    } else if (self.tag != Tags::enemy) {
        spawnFromStore(TemplateNames::deathEffectOf(self.name), at);
    }
    // Reached by each kill whatever its branch, so UFOs and bosses are included in this total.
    ++PlayerControl::countEnemy;
}

void enemyControl::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag != Tags::Player) return;
    // An opponent killed earlier this frame no longer reaches the hero.
    if (object().destroying()) return;
    // Marked before the damage is dealt, so another trigger in the same frame is turned away by
    // the check above and the hero is hurt once.
    engine::destroy(object());
    spawnFromStore(TemplateNames::effng, transform().position());
    if (auto* hero = other.object().get<PlayerControl>()) {
        hero->heart -= dame;
        HitFeedback::Hurt(hero->object(), dame);
        if (const auto ui = GamePlayUIMananger::Instance(); ui && ui->healthPlayerSld) ui->healthPlayerSld->setValue(hero->heart);
    }
}

void enemyControl::onTriggerExit(engine::Collider& other) {
    if (other.tag() == Tags::MainCamera) engine::destroy(object());
}

engine::Sequence enemyControl::PushWiningPanel() {
    co_await engine::waitSeconds(5);
    if (const auto ui = GamePlayUIMananger::Instance())
        if (auto* panel = ui->winPanel.get()) panel->setActive(true);
}

}  // namespace game
