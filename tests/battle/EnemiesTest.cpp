#include "BattleFixture.h"

#include "battle/SpawmEnemy.h"
#include "battle/daucontrol.h"
#include "platform/ui/Slider.h"

#include <set>

using game::PlayerControl;

namespace {

// The first wave's draws: the list (0 first, 1 second), the lane (0 top), the speed.
void scriptFirstEnemy(BattleFixture& battle, int list, int lane, float speed) {
    battle.random->pushInt(list);
    battle.random->pushInt(lane);
    battle.random->pushFloat(speed);
}

game::SpawmEnemy& spawner(BattleFixture& battle) { return *battle.runtime.find("SpawmEnemy")->get<game::SpawmEnemy>(); }

// Runs the battle on and counts the enemies that appear meanwhile.
int spawnedDuring(BattleFixture& battle, double seconds) {
    std::set<engine::SceneObject*> there;
    for (auto* e : battle.enemies()) there.insert(&e->object());
    std::set<engine::SceneObject*> seen;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
        battle.frames();
        for (auto* e : battle.enemies())
            if (!there.contains(&e->object())) seen.insert(&e->object());
    }
    return static_cast<int>(seen.size());
}

}  // namespace

// Enemies grow with the planet and the stage: planet 0 stage 0 gives 2.05 times the template, planet 1 stage 3
// 3.2 times, and the last planets far more.
TEST(EnemyWaves, ScalingByPlanetAndStage) {
    struct Case {
        int planet, stage, list;
        float factor;
    };
    for (const Case c : {Case{0, 0, 0, 2.05f}, Case{1, 3, 1, 3.2f}, Case{5, 5, 0, 7.3f}}) {
        SCOPED_TRACE("planet " + std::to_string(c.planet) + " stage " + std::to_string(c.stage));
        BattleFixture battle({.planet = c.planet, .stage = c.stage});
        battle.frames();   // the scene's own draws come first
        scriptFirstEnemy(battle, c.list, 2, 2.5f);
        battle.seconds(2.9);
        EXPECT_TRUE(battle.enemies().empty()) << "the waves begin 3 seconds in";
        battle.seconds(0.2);
        ASSERT_EQ(battle.enemies().size(), 1u);
        game::enemyControl& enemy = *battle.enemies().front();
        const auto& templates = c.list == 1 ? spawner(battle).Enemy2 : spawner(battle).Enemy;
        const game::enemyControl& original = *templates[static_cast<std::size_t>(c.planet)]->get<game::enemyControl>();
        EXPECT_NEAR(enemy.dame, original.dame * c.factor, 0.01f);
        EXPECT_NEAR(enemy.heart, original.heart * c.factor, 0.01f);
        EXPECT_EQ(enemy.Speed, 2.5f);
        EXPECT_FLOAT_EQ(enemy.transform().position().y, -2.1f) << "lane point 2";
        EXPECT_EQ(enemy.object().name, spawner(battle).Enemy[static_cast<std::size_t>(c.list)]->name);
    }
    // Harder by planet: a later planet's enemies hit harder and last longer, before and after the scaling.
    BattleFixture battle;
    const auto& list = spawner(battle).Enemy;
    for (std::size_t p = 1; p < list.size(); ++p) {
        const auto& before = *list[p - 1]->get<game::enemyControl>();
        const auto& after = *list[p]->get<game::enemyControl>();
        EXPECT_GT(after.heart * (1 + game::SpawmEnemy::growth(static_cast<int>(p), 0)),
                  before.heart * (1 + game::SpawmEnemy::growth(static_cast<int>(p) - 1, 7)));
        EXPECT_GT(after.dame, before.dame);
    }
}

// The waves run while the UFO quota is open: a quota of 0 spawns nothing; once it is met they idle, and the
// enemies on the field keep walking.
TEST(EnemyWaves, QuotaGatesTheWaves) {
    BattleFixture none;
    none.stages().stageNow.maxUfo = 0;
    none.seconds(8);
    EXPECT_TRUE(none.enemies().empty());

    BattleFixture battle;
    battle.seconds(6);
    const auto walking = battle.enemies();
    ASSERT_FALSE(walking.empty());
    PlayerControl::countUFO = battle.stages().stageNow.maxUfo;
    const engine::Ref<engine::SceneObject> one = walking.back()->object().ref();
    const float x = one->transform().position().x;
    battle.seconds(1.1);   // the wait already begun ends
    EXPECT_EQ(spawnedDuring(battle, 3), 0);
    EXPECT_EQ(battle.stages().numEnemy, spawner(battle).numEnemy);
    if (one) {
        EXPECT_LT(one->transform().position().x, x) << "walking on";
    }
}

// A hero beaten before the waves begin lets at most one enemy through; a hero beaten later does not stop them.
TEST(EnemyWaves, TheHerosDefeatAndTheStagesEnd) {
    BattleFixture early;
    early.frames();
    early.hero().heart = 0;
    EXPECT_EQ(spawnedDuring(early, 10), 1);

    BattleFixture late;
    late.seconds(4);
    late.hero().heart = 0;
    late.seconds(5);
    const int spawned = late.stages().numEnemy;
    late.seconds(3);
    EXPECT_GT(late.stages().numEnemy, spawned) << "the waves go on";
    game::GamePlayUIMananger::callSpawn = true;
    late.seconds(1.5);
    const int stopped = late.stages().numEnemy;
    late.seconds(3);
    EXPECT_EQ(late.stages().numEnemy, stopped) << "the stage's end stops them";
}

// Health at 0 kills and 0.01 does not; a hit pauses the opponent for 0.3 s, and a later hit's restart changes
// nothing more.
TEST(Enemies, HitsPauseAndKill) {
    BattleFixture battle;
    battle.stages().stageNow.maxUfo = 0;
    battle.frames();
    game::enemyControl& tough = battle.opponent("walker", {4, 1.5f, 0}, 10);
    tough.Speed = 3;
    battle.frames();
    tough.hit(9.99f);
    EXPECT_FALSE(tough.move);
    EXPECT_FALSE(tough.object().destroying()) << "0.01 left";
    battle.seconds(0.2);
    tough.hit(0.001f);
    const float x = tough.transform().position().x;
    battle.seconds(0.08);
    EXPECT_FALSE(tough.move);
    EXPECT_EQ(tough.transform().position().x, x) << "stands still while paused";
    battle.seconds(0.05);
    EXPECT_TRUE(tough.move) << "0.3 s after the first hit";

    battle.random->pushInt(99);   // no coin
    game::enemyControl& weak = battle.opponent("walker", {4, -2.1f, 0}, 10);
    weak.hit(10);
    EXPECT_TRUE(weak.object().destroying()) << "exactly 0 kills";
    EXPECT_EQ(PlayerControl::countEnemy, 1);
    EXPECT_EQ(battle.count(&game::SkillManager::effShitBay), 1) << "the death burst";
}

// Every death rolls for a coin worth 2, bosses and UFOs included: below 30 of 100 drops one.
TEST(Enemies, ThirtyPercentCoinDrop) {
    struct Case {
        int roll;
        const char* name;
        const char* tag;
        bool coin;
    };
    for (const Case c : {Case{29, "walker", "enemy", true}, Case{30, "walker", "enemy", false},
                         Case{0, "ufo1", "enemy", true}, Case{12, "guardian", "Boss", true}}) {
        SCOPED_TRACE(std::to_string(c.roll) + " " + c.name);
        BattleFixture battle({.planet = 0, .stage = 2});   // the planet's last stage: a UFO only counts
        battle.stages().stageNow.maxUfo = 5;
        battle.seconds(0.5);
        battle.random->pushInt(c.roll);
        battle.opponent(c.name, {3, 1.5f, 0}, 1, c.tag).hit(5);
        EXPECT_EQ(battle.count(&game::SkillManager::coin), c.coin ? 1 : 0);
        if (c.coin) {
            const std::string& name = game::SkillManager::Instance()->coin->name;
            EXPECT_EQ(battle.runtime.find(name)->get<game::daucontrol>()->numAdd, 2);
        }
    }
    // Over many deaths, about 30 in 100.
    BattleFixture battle;
    battle.stages().stageNow.maxUfo = 0;
    battle.frames();
    for (int i = 0; i < 1000; ++i) battle.opponent("walker", {3, 1.5f, 0}, 1).hit(1);
    EXPECT_NEAR(battle.count(&game::SkillManager::coin), 300, 60);
}

// An opponent that reaches the hero hurts it by its damage and is gone with a burst: no kill, no coin.
TEST(Enemies, ContactDamage) {
    BattleFixture battle;
    battle.stages().stageNow.maxUfo = 0;
    battle.frames();
    const float health = battle.hero().heart;
    game::enemyControl& walker = battle.opponent("walker", {-1, -0.3f, 0}, 50);
    walker.Speed = 4;
    walker.dame = 33;
    const engine::Ref<engine::SceneObject> ref = walker.object().ref();
    for (int f = 0; f < 60 && ref; ++f) battle.frames();
    EXPECT_FALSE(ref);
    EXPECT_EQ(battle.hero().heart, health - 33);
    EXPECT_EQ(battle.ui().healthPlayerSld->value(), health - 33);
    EXPECT_EQ(battle.count("effng"), 1);
    EXPECT_EQ(PlayerControl::countEnemy, 0);
    EXPECT_EQ(battle.count(&game::SkillManager::coin), 0);
}

// An opponent that walks off the screen is gone, uncounted.
TEST(Enemies, LeavingTheScreen) {
    BattleFixture battle;
    battle.stages().stageNow.maxUfo = 0;
    battle.frames();
    game::enemyControl& walker = battle.opponent("walker", {-11, 1.5f, 0}, 50);
    walker.Speed = 6;
    const engine::Ref<engine::SceneObject> ref = walker.object().ref();
    battle.seconds(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(PlayerControl::countEnemy, 0);
}

// Two shots that kill the same opponent in one frame count one death.
TEST(Enemies, KilledOnceInOneFrame) {
    BattleFixture battle;
    battle.stages().stageNow.maxUfo = 0;
    battle.frames();
    game::enemyControl& walker = battle.opponent("ufo1", {3, 1.5f, 0}, 10);
    walker.hit(10);
    walker.hit(10);
    EXPECT_EQ(PlayerControl::countEnemy, 1);
    EXPECT_EQ(PlayerControl::countUFO, 1);
}

// The UFO kill that meets an ordinary stage's quota wins it at once: the progress is stored, the spawners
// stop, an interstitial shows and the win panel opens 3 seconds later. On the planet's last stage it only
// counts.
TEST(StageEnd, UfoQuotaWinsAnOrdinaryStage) {
    BattleFixture battle({.planet = 0, .stage = 0});
    battle.seconds(0.5);
    const int quota = battle.stages().stageNow.maxUfo;
    ASSERT_EQ(quota, 1);
    auto* interstitial = battle.ads.mobile.lastInterstitial();
    battle.opponent("ufo1", {3, 1.5f, 0}, 10).hit(10);
    EXPECT_EQ(PlayerControl::countUFO, 1);
    EXPECT_TRUE(game::GamePlayUIMananger::callSpawn);
    EXPECT_TRUE(battle.hero().callSpawn);
    EXPECT_EQ(battle.stages().listDataPlanet.listDataPlanet[0].listMap[0].state, game::State::COMPLETED);
    EXPECT_EQ(battle.stages().listDataPlanet.listDataPlanet[0].listMap[1].state, game::State::UNLOCKED);
    EXPECT_FALSE(battle.store.getString("Key_Player", "").empty()) << "stored at once";
    ASSERT_NE(interstitial, nullptr);
    EXPECT_EQ(interstitial->shows, 1);
    battle.seconds(2.9);
    EXPECT_FALSE(battle.ui().winPanel->activeSelf());
    battle.seconds(0.2);
    EXPECT_TRUE(battle.ui().winPanel->activeSelf());

    BattleFixture last({.planet = 0, .stage = 2});
    last.stages().stageNow.maxUfo = 1;
    last.frames();
    last.opponent("ufo1", {3, 1.5f, 0}, 10).hit(10);
    EXPECT_EQ(PlayerControl::countUFO, 1);
    EXPECT_FALSE(game::GamePlayUIMananger::callSpawn) << "the boss comes instead";
    EXPECT_EQ(last.stages().listDataPlanet.listDataPlanet[0].listMap[2].state, game::State::LOCKED);
}

// What a death leaves, by kind: every death its burst, then the boss its big coin, a UFO its blast, another
// boss-tagged opponent an explosion, and an opponent of neither tag the effect named after it.
TEST(Enemies, DeathEffectsByKind) {
    using Entry = engine::Ref<engine::SceneObject> game::SkillManager::*;
    struct Case {
        const char* name;
        const char* tag;
        Entry catalogueEffect;     // null: none
        const char* storeEffect;   // null: none
    };
    for (const Case c : {Case{"walker", "enemy", nullptr, nullptr},
                         Case{"boss1", "Boss", &game::SkillManager::effBossDied, "coinsbig"},
                         Case{"ufo1", "enemy", &game::SkillManager::effUfo, nullptr},
                         Case{"guardian", "Boss", &game::SkillManager::effBossDied, nullptr},
                         Case{"skilufo", "BossSkill", nullptr, "effskilufo"}}) {
        SCOPED_TRACE(c.name);
        BattleFixture battle({.planet = 0, .stage = 2});
        battle.stages().stageNow.maxUfo = 0;
        battle.frames();
        battle.random->pushInt(99);   // no coin
        battle.opponent(c.name, {3, 1.5f, 0}, 1, c.tag).hit(1);
        EXPECT_EQ(battle.count(&game::SkillManager::effShitBay), 1);
        if (c.catalogueEffect) {
            EXPECT_EQ(battle.count(c.catalogueEffect), 1);
        }
        for (const char* effect : {"coinsbig", "effskilufo"})
            EXPECT_EQ(battle.count(effect), c.storeEffect && std::string(c.storeEffect) == effect ? 1 : 0) << effect;
        EXPECT_EQ(PlayerControl::countEnemy, 1) << "every death counts";
    }
}

// The opponent's own win-panel sequence opens the panel 5 seconds after it starts.
TEST(Enemies, WinningPanelSequence) {
    BattleFixture battle;
    battle.stages().stageNow.maxUfo = 0;
    battle.frames();
    game::enemyControl& walker = battle.opponent("walker", {3, 1.5f, 0}, 10);
    walker.startSequence(walker.PushWiningPanel());
    battle.seconds(4.9);
    EXPECT_FALSE(battle.ui().winPanel->activeSelf());
    battle.seconds(0.2);
    EXPECT_TRUE(battle.ui().winPanel->activeSelf());
}

// The boss's hits move its bar and are logged; its death pays the big coin worth the boss record's coins.
TEST(StageEnd, BossHitsAndReward) {
    BattleFixture battle({.planet = 1});
    battle.stages().stageNow.maxUfo = 0;
    battle.frames();
    battle.ui().hpBarBoss->setMaxValue(500);
    battle.ui().hpBarBoss->setValue(500);
    game::enemyControl& boss = battle.opponent("boss1", {4, -0.3f, 0}, 500, "Boss");
    boss.hit(120);
    EXPECT_EQ(battle.ui().hpBarBoss->value(), 380);
    EXPECT_TRUE(battle.log().contains("380"));
    battle.random->pushInt(99);   // no small coin
    boss.hit(400);
    EXPECT_EQ(battle.ui().hpBarBoss->value(), 0);
    EXPECT_EQ(PlayerControl::countBossdie, 1);
    engine::SceneObject* reward = battle.runtime.find("coinsbig");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->get<game::daucontrol>()->numAdd, static_cast<int>(battle.roster().dataBoss.listBoss[1].coin));
    EXPECT_TRUE(battle.recorded.played("boss1_dead"));
    EXPECT_EQ(battle.count(&game::SkillManager::effBossDied), 1);
}
