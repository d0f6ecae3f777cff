#include "support/FightHelpers.h"

#include "battle/PanelEffControl.h"
#include "battle/SkillBossKame.h"
#include "battle/SpawmBoss.h"
#include "battle/daucontrol.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Slider.h"

using game::PlayerControl;
using game::SpawmBoss;

namespace {

constexpr int lastStage = 2;   // planet 0 has three stages

game::SkillManager& skills() { return *game::SkillManager::Instance(); }

// A boss alone on the field that hops from the top lane to the bottom one and fires its beam there; runs the
// frames up to the one in which the beam comes, and counts the frames of the wind-up.
game::BossControl& bossFiringTheBeam(BattleFixture& battle, int& windUp) {
    battle.frames();
    stopSpawners(battle);
    battle.frames();
    for (int draw : {1, 3, 5}) battle.random->pushInt(draw);   // the top lane, then the bottom, then the beam
    game::BossControl& boss = bossAt(battle, {5, 1.5f, 0});
    battle.frames();
    for (windUp = 0; named(battle, "kameBoss").empty() && windUp < 90; ++windUp) battle.frames();
    return boss;
}

}  // namespace

// The boss comes only on the planet's last stage, once the UFO quota is met, while the hero lives and while no
// boss is on the field; then the warning shows 2 seconds later and the boss 4 game seconds after that.
TEST(BossAppearance, OnlyWhenEverythingHolds) {
    struct Case {
        const char* what;
        int stage;
        int ufosShort;   // kills still missing from the quota
        bool heroDead;
        bool liveBoss;
        bool comes;
    };
    for (const Case c : {Case{"quota met on the last stage", lastStage, 0, false, false, true},
                         Case{"one UFO short", lastStage, 1, false, false, false},
                         Case{"not the planet's last stage", 1, 0, false, false, false},
                         Case{"the hero is dead", lastStage, 0, true, false, false},
                         Case{"a boss is already on the field", lastStage, 0, false, true, false}}) {
        SCOPED_TRACE(c.what);
        BattleFixture battle({.planet = 0, .stage = c.stage});
        battle.frames();
        stopSpawners(battle, {"SpawmEnemy", "UFOSpawm"});
        if (c.liveBoss) battle.opponent("boss1", {5, -0.3f, 0}, 100, "Boss");
        if (c.heroDead) battle.hero().heart = 0;
        battle.frames();
        PlayerControl::countUFO = battle.stages().stageNow.maxUfo - c.ufosShort;
        battle.seconds(1.9);
        SpawmBoss& spawner = *SpawmBoss::Instance();
        EXPECT_EQ(spawner.spawnBoss, c.comes);
        EXPECT_FALSE(spawner.PanelEff->activeSelf()) << "the warning waits 2 seconds";
        battle.seconds(0.2);
        EXPECT_EQ(spawner.PanelEff->activeSelf(), c.comes);
        EXPECT_EQ(battle.recorded.played("boss0_begin"), c.comes);
        battle.seconds(10);
        EXPECT_EQ(named(battle, "boss1").size(), c.comes || c.liveBoss ? 1u : 0u);
        EXPECT_EQ(SpawmBoss::countboss, c.comes ? 1 : 0);
    }
}

// As it arrives the boss takes its health and burst size from the boss record, its bar fills and shows, and
// the warning is gone; the boss hops into the field.
TEST(BossAppearance, TheBossAndItsBar) {
    BattleFixture battle({.planet = 1, .stage = 3});
    battle.frames();
    stopSpawners(battle, {"SpawmEnemy", "UFOSpawm"});
    PlayerControl::countUFO = battle.stages().stageNow.maxUfo;
    battle.seconds(2.05);
    SpawmBoss& spawner = *SpawmBoss::Instance();
    ASSERT_TRUE(spawner.PanelEff->activeSelf());
    // The warning's slide stands game time still; the boss comes 4 game seconds after the warning.
    battle.frames(game::PanelEffControl::lastFrame);
    battle.seconds(3.9);
    EXPECT_TRUE(named(battle, "boss1").empty());
    EXPECT_FALSE(spawner.sprpar->activeSelf());
    battle.seconds(0.2);
    const auto bosses = named(battle, "boss1");
    ASSERT_EQ(bosses.size(), 1u);
    const game::Boss& record = battle.roster().dataBoss.listBoss[1];
    EXPECT_EQ(bosses[0]->get<game::enemyControl>()->heart, record.health);
    EXPECT_EQ(bosses[0]->get<game::BossControl>()->countBullet, record.listSkill[0].countBullet);
    EXPECT_EQ(battle.ui().hpBarBoss->maxValue(), record.health);
    EXPECT_EQ(battle.ui().hpBarBoss->value(), record.health);
    EXPECT_TRUE(spawner.sprpar->activeSelf());
    EXPECT_FALSE(spawner.PanelEff->activeSelf());
    battle.seconds(0.3);
    const engine::Vec3 at = bosses[0]->transform().position();
    EXPECT_GE(at.x, game::BossControl::minX);
    EXPECT_LE(at.x, game::BossControl::maxX);
}

// Every hop changes lane: a draw of the lane the boss is in is drawn again.
TEST(BossMoves, EveryHopChangesLane) {
    BattleFixture battle({.planet = 0, .stage = lastStage});
    battle.frames();
    stopSpawners(battle);
    battle.frames();
    battle.random->pushInt(2);        // starts in the middle lane
    battle.random->pushFloat(5);      // ...at x 5
    for (int again : {2, 2, 1}) battle.random->pushInt(again);   // the next lane: middle twice, then top
    battle.random->pushFloat(4.5f);
    battle.random->pushInt(9);        // the third attack
    game::BossControl& boss = bossAt(battle, {10, 0, 0});
    battle.frames();
    EXPECT_EQ(boss._pos, game::Pos::top);
    EXPECT_EQ(boss.nextpoint, (engine::Vec2{4.5f, 1.5f}));
    EXPECT_EQ(boss.anim->getInteger("Condition"), 3);
    battle.seconds(0.25);
    EXPECT_EQ(boss.transform().position(), (engine::Vec3{5, -0.3f, 0})) << "the first hop, 0.2 s long";
}

// The burst fires n + 1 shots named "skilufo", n drawn from [countBullet, countBullet + 2), each dealing the
// skill's damage split by n, in whole points; a replayed stage adds 10 % and keeps the fraction. A first skill
// with no base shots still splits by one instead of dividing by zero.
TEST(BossAttacks, BurstDamage) {
    struct Case {
        int countBullet, n;
        bool replay;
        float each;
    };
    for (const Case c : {Case{2, 2, false, 12}, Case{2, 3, false, 8}, Case{2, 2, true, 13.75f},
                         Case{2, 3, true, 27.5f / 3}, Case{0, 0, false, 25}, Case{0, 0, true, 27.5f}}) {
        SCOPED_TRACE("countBullet " + std::to_string(c.countBullet) + ", n " + std::to_string(c.n) +
                     (c.replay ? ", replayed" : ""));
        BattleFixture battle({.planet = 0, .stage = lastStage});
        battle.roster().currentBoss.listSkill[0] = {0, 25, c.countBullet};
        if (c.replay) replaying();
        battle.frames();
        stopSpawners(battle);
        battle.frames();
        for (int draw : {1, 2, 0}) battle.random->pushInt(draw);   // the top lane, then the middle, then a burst
        game::BossControl& boss = bossAt(battle, {5, 1.5f, 0});
        battle.frames();
        battle.random->pushInt(c.n);
        battle.seconds(1.5);
        const auto shots = named(battle, "skilufo");
        ASSERT_EQ(shots.size(), static_cast<std::size_t>(c.n + 1));
        for (std::size_t k = 0; k < shots.size(); ++k) {
            EXPECT_FLOAT_EQ(shots[k]->get<game::enemyControl>()->dame, c.each);
            EXPECT_EQ(shots[k]->get<engine::SpriteRenderer>()->sortingOrder, static_cast<int>(k));
            EXPECT_EQ(shots[k]->tag, "BossSkill");
        }
        EXPECT_EQ(boss.anim->getInteger("Condition"), 0) << "at rest after the last shot";
    }
}

// The beam leaves from in front of the boss and lives 0.54 seconds; it burns the hero in its lane once (the
// log line "Got Player") and goes, swallows the hero's bullets and stays, and goes when it leaves the screen.
TEST(BossAttacks, TheBeam) {
    BattleFixture battle({.planet = 0, .stage = lastStage});
    int windUp = 0;
    game::BossControl& boss = bossFiringTheBeam(battle, windUp);
    EXPECT_NEAR(windUp, 60, 1) << "a second's wind-up";
    const auto beams = named(battle, "kameBoss");
    ASSERT_EQ(beams.size(), 1u);
    const engine::Vec3 target = boss.target->transform().position();
    EXPECT_EQ(beams[0]->transform().position(), (engine::Vec3{target.x - 0.6f, target.y, 0}));
    EXPECT_EQ(beams[0]->get<game::SkillBossKame>()->dame, battle.roster().currentBoss.listSkill[1].damage);
    int life = 0;
    for (; !named(battle, "kameBoss").empty() && life < 60; ++life) battle.frames();
    EXPECT_NEAR(life, 0.54 * 60, 1.5) << "0.04 s, then 0.5 s more";

    // Contacts, on beams laid across the hero's (middle) lane.
    const auto& beamTemplate = *skills().listSkillBoss[0].skill[1];
    const float hero = battle.hero().heart;
    engine::SceneObject& burning = engine::instantiate(beamTemplate, engine::Vec3{5, -0.3f, 0});
    burning.get<game::SkillBossKame>()->dame = 30;
    battle.frames(3);
    EXPECT_EQ(battle.hero().heart, hero - 30);
    EXPECT_EQ(battle.ui().healthPlayerSld->value(), hero - 30);
    EXPECT_TRUE(battle.log().contains("Got Player"));
    EXPECT_TRUE(named(battle, "kameBoss").empty());

    engine::SceneObject& blocking = engine::instantiate(beamTemplate, engine::Vec3{10, -0.3f, 0});
    blocking.get<game::SkillBossKame>()->dame = 30;
    battle.frames();
    const int bursts = battle.count(&game::SkillManager::effShitBay);
    battle.press("Skill1");
    battle.seconds(0.3);
    EXPECT_EQ(battle.count("kameBoss"), 1) << "the beam stays";
    EXPECT_EQ(blocking.get<game::SkillBossKame>()->dame, 30);
    EXPECT_EQ(battle.count(skills().listSkillPlayer[0].skill[0]->name), 0) << "the bullet is swallowed";
    EXPECT_EQ(battle.count(&game::SkillManager::effShitBay), bursts + 1);
    EXPECT_EQ(battle.hero().heart, hero - 30);

    blocking.transform().setPosition({40, -0.3f, 0});
    battle.frames(2);
    EXPECT_EQ(battle.count("kameBoss"), 0) << "off the screen";
}

// A boss beaten the frame after it fires takes nothing of the beam's life with it: the beam goes 0.54 seconds
// after it came, as ever.
TEST(BossAttacks, TheBeamEndsAfterTheBossHasGone) {
    BattleFixture battle({.planet = 0, .stage = lastStage});
    int windUp = 0;
    game::BossControl& boss = bossFiringTheBeam(battle, windUp);
    ASSERT_EQ(named(battle, "kameBoss").size(), 1u);
    battle.frames();
    game::enemyControl& stats = *boss.object().get<game::enemyControl>();
    stats.hit(stats.heart);
    battle.frames();
    ASSERT_EQ(battle.count("boss1"), 0) << "the boss is gone";
    battle.seconds(0.45);
    EXPECT_EQ(battle.count("kameBoss"), 1) << "still burning at half a second";
    battle.seconds(0.1);
    EXPECT_EQ(battle.count("kameBoss"), 0);
}

// The third attack leaves from the target point and, like the burst, hits harder on a replayed stage (20 %);
// the beam gains 10 %.
TEST(BossAttacks, ReplayedStagesHitHarder) {
    struct Case {
        int attack;   // the draw that picks it
        const char* name;
        bool replay;
        float dame;
    };
    for (const Case c : {Case{9, "bossattack/0/2", false, 60}, Case{9, "bossattack/0/2", true, 72},
                         Case{6, "kameBoss", false, 40}, Case{6, "kameBoss", true, 44}}) {
        SCOPED_TRACE(std::string(c.name) + (c.replay ? ", replayed" : ""));
        BattleFixture battle({.planet = 0, .stage = lastStage});
        battle.roster().currentBoss.listSkill[1].damage = 40;
        battle.roster().currentBoss.listSkill[2].damage = 60;
        if (c.replay) replaying();
        battle.frames();
        stopSpawners(battle);
        battle.frames();
        for (int draw : {1, 3, c.attack}) battle.random->pushInt(draw);
        game::BossControl& boss = bossAt(battle, {5, 1.5f, 0});
        battle.frames();
        const engine::Vec3 target = boss.target->transform().position();
        battle.seconds(1.02);
        const auto made = named(battle, c.name);
        ASSERT_EQ(made.size(), 1u);
        if (const auto* blow = made[0]->get<game::enemyControl>()) {
            EXPECT_FLOAT_EQ(blow->dame, c.dame);
            EXPECT_EQ(made[0]->tag, "BossSkill");
            EXPECT_LT(made[0]->transform().position().x, target.x) << "flying at the hero";
        } else {
            EXPECT_FLOAT_EQ(made[0]->get<game::SkillBossKame>()->dame, c.dame);
        }
    }
}

// The boss's bar stays hidden until the boss comes, so its empty value wins nothing before; when the boss's
// health runs out the bar goes and the stage is won through the progression service, with the boss's shots
// still on the field.
TEST(BossBar, EmptyBarWinsTheStage) {
    BattleFixture battle({.planet = 0, .stage = lastStage});
    battle.frames();
    stopSpawners(battle, {"SpawmEnemy", "UFOSpawm"});
    battle.seconds(3);
    EXPECT_FALSE(game::GamePlayUIMananger::callSpawn) << "the empty bar is hidden";

    PlayerControl::countUFO = battle.stages().stageNow.maxUfo;
    battle.seconds(2.05);
    battle.frames(game::PanelEffControl::lastFrame);
    battle.seconds(4.1);
    const auto bosses = named(battle, "boss1");
    ASSERT_EQ(bosses.size(), 1u);
    // A shot of the boss on its way.
    const engine::Ref<engine::SceneObject> flying =
        engine::instantiate(*skills().listSkillBoss[0].skill[0], engine::Vec3{3, 1.5f, 0}).ref();
    game::enemyControl& boss = *bosses[0]->get<game::enemyControl>();
    boss.hit(boss.heart - 1);
    battle.frames();
    EXPECT_FALSE(game::GamePlayUIMananger::callSpawn) << "1 health left";
    boss.hit(1);
    battle.frames();
    EXPECT_FALSE(SpawmBoss::Instance()->sprpar->activeSelf());
    EXPECT_TRUE(game::GamePlayUIMananger::callSpawn);
    EXPECT_EQ(battle.stages().listDataPlanet.listDataPlanet[0].state, game::State::COMPLETED);
    EXPECT_EQ(battle.stages().listDataPlanet.listDataPlanet[1].state, game::State::UNLOCKED);
    EXPECT_EQ(battle.stages().currentPlanet, 1);
    EXPECT_TRUE(battle.stages().isChoosePlanet);
    EXPECT_EQ(battle.count("coinsbig"), 1);
    EXPECT_TRUE(flying) << "the boss's shot flies on";
    battle.seconds(3.1);
    EXPECT_TRUE(battle.ui().winPanel->activeSelf());
}
