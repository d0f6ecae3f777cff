/*
 * Watches the UFO count every frame and, on a planet's last stage, runs a timed sequence that
 * shows the warning, hides it and places the boss. The template comes from this spawner by planet,
 * but health and bullet count come from the roster's currentBoss and are written over the new
 * object.
 */
#include "battle/SpawmBoss.h"

#include "audio/SoundManager.h"
#include "battle/BossControl.h"
#include "battle/CatalogueEntry.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "battle/enemyControl.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "state/CharacterData.h"
#include "state/StageController.h"
#include "state/TemplateNames.h"

namespace game {

// Static, so it would otherwise carry over from an earlier scene.
void SpawmBoss::start() { countboss = 0; }

void SpawmBoss::update() {
    if (PlayerControl::die || spawnBoss) return;
    const auto stages = StageController::Instance();
    if (!stages || PlayerControl::countUFO != stages->stageNow.maxUfo) return;
    const auto& planets = stages->listStage.listPlanet;
    const int planet = stages->currentPlanet;
    // Tested every frame: a planet outside the layout simply has no boss, without a log line each frame.
    if (planet < 0 || static_cast<std::size_t>(planet) >= planets.size()) return;
    // Stage ids count from 0: on a planet with 10 stages, the last has id 9.
    const bool lastStage =
        stages->stageNow.id + 1 == static_cast<int>(planets[static_cast<std::size_t>(planet)].listStage.size());
    if (!lastStage || engine::find(TemplateNames::boss1)) return;
    startSequence(BossAppear());
    // Nothing in this class clears the flag, so a sequence that finds no template is not tried
    // again.
    spawnBoss = true;
}

void SpawmBoss::HienBoss() {
    if (auto* panel = PanelEff.get()) panel->setActive(true);
    const auto stages = StageController::Instance();
    if (auto sound = Varno::SoundManager::Instance(); sound && stages)
        if (const auto* voice = catalogueEntry(sound->listBossSound, stages->currentPlanet, "listBossSound"))
            sound->PlaySound(voice->begin, true, 1);
}

engine::Sequence SpawmBoss::BossAppear() {
    // The boss comes 2 + 4 = 6 game seconds after the quota is met.
    co_await engine::waitSeconds(warningDelay);
    HienBoss();
    // Game time: the warning's slide freezes it, so this wait runs on after the slide has ended.
    co_await engine::waitSeconds(warningWait);
    if (auto* panel = PanelEff.get()) panel->setActive(false);
    spawn();
}

void SpawmBoss::spawn() {
    const auto stages = StageController::Instance();
    const auto roster = CharacterData::Instance();
    if (!stages || !roster) {
        engine::logError("the boss cannot come: there is no stage progression or roster to read it from");
        return;
    }
    const auto* original = catalogueEntry(Boss, stages->currentPlanet, "SpawmBoss.Boss");
    if (!original || !*original) return;
    engine::SceneObject& boss = engine::instantiate(**original, transform().position());
    // Counted only once a template was found and placed.
    ++countboss;

    const ::game::Boss& record = roster->currentBoss;
    if (auto* control = boss.get<BossControl>())
        if (const SkillBoss* burst = catalogueEntry(record.listSkill, 0, "the boss's skills"))
            control->countBullet = burst->countBullet;
    // Must equal the bar's maximum set below, so that the boss starts with a full bar.
    if (auto* stats = boss.get<enemyControl>()) stats->heart = record.health;
    if (const auto ui = GamePlayUIMananger::Instance(); ui && ui->hpBarBoss) {
        ui->hpBarBoss->setMaxValue(record.health);
        ui->hpBarBoss->setValue(record.health);
    }
    if (auto* bar = sprpar.get()) bar->setActive(true);
}

}  // namespace game
