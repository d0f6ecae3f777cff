#include "support/FightHelpers.h"

#include "battle/GamePlayUIMananger.h"
#include "battle/UFOSpawm.h"
#include "battle/daucontrol.h"
#include "battle/ufoControl.h"
#include "content/UfoTemplates.h"
#include "platform/engine/Animator.h"

#include <map>
#include <set>

using game::PlayerControl;

namespace {

// When each kind of thing the spawners send first appears, in game seconds: "ufo", "bean", "coin".
struct Arrivals {
    std::map<std::string, std::vector<double>> times;
    std::set<int> seen;

    void look(BattleFixture& battle) {
        for (engine::SceneObject* o : battle.runtime.sceneObjects()) {
            if (o->destroying() || seen.contains(o->instanceId())) continue;
            const std::string kind = o->name == "ufo1"                                        ? "ufo"
                                     : o->tag == "dau" || o->tag == "daumau" || o->tag == "daumana" ? "bean"
                                     : o->tag == "gold"                                        ? "coin"
                                                                                               : "";
            seen.insert(o->instanceId());
            if (!kind.empty()) times[kind].push_back(battle.runtime.clock().time);
        }
    }
    void run(BattleFixture& battle, double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) {
            battle.frames();
            look(battle);
        }
    }
    std::size_t count(const std::string& kind) const { return times.contains(kind) ? times.at(kind).size() : 0; }
};

void seeded(BattleFixture& battle, std::uint32_t seed) {
    battle.runtime.setRandom(std::make_unique<engine::SeededRandom>(seed));
    battle.random = nullptr;
}

constexpr double frame = BattleFixture::frameSeconds;

}  // namespace

// The first UFO comes 16.5 to 18 seconds into the battle; while it lives no other comes, however long; one
// killed is followed by the next 6.5 to 13 seconds later (the spawner looks again every 3.5 to 5 seconds).
TEST(UfoSpawner, FirstUfoThenOneAtATime) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        BattleFixture battle({.planet = 0, .stage = 2});
        seeded(battle, seed);
        battle.frames();
        stopSpawners(battle, {"SpawmEnemy"});
        Arrivals arrivals;
        arrivals.run(battle, 16.4);
        EXPECT_EQ(arrivals.count("ufo"), 0u);
        arrivals.run(battle, 1.7);
        ASSERT_EQ(arrivals.count("ufo"), 1u);
        EXPECT_GE(arrivals.times["ufo"][0], 16.5 - frame);
        if (seed != 1) continue;

        for (int f = 0; f < 60 * 60; ++f) {
            battle.frames();
            ASSERT_LE(named(battle, "ufo1").size(), 1u);
        }
        named(battle, "ufo1").front()->get<game::enemyControl>()->hit(1000);
        const double killed = battle.runtime.clock().time;
        battle.frames();
        Arrivals next;
        next.seen = arrivals.seen;
        next.run(battle, 13.1);
        ASSERT_EQ(next.count("ufo"), 1u);
        EXPECT_GE(next.times["ufo"][0] - killed, 6.5);
        EXPECT_EQ(PlayerControl::countUFO, 1);
    }
}

// A UFO's health and damage come from its planet's row of the table (planets past the table take its last
// row); its shot deals the UFO's damage, 20 more on a replayed stage. Every UFO is named "ufo1".
TEST(UfoSpawner, StatsByPlanetAndTheShot) {
    struct Case {
        int planet;
        bool replay;
        float heart, dame, shot;
    };
    for (const Case c : {Case{0, false, 300, 40, 40}, Case{0, true, 300, 40, 60}, Case{1, false, 350, 60, 60},
                         Case{2, false, 400, 90, 90}, Case{3, false, 450, 100, 100}, Case{4, false, 500, 120, 120},
                         Case{5, true, 550, 150, 170}}) {
        SCOPED_TRACE("planet " + std::to_string(c.planet) + (c.replay ? ", replayed" : ""));
        BattleFixture battle({.planet = c.planet, .stage = 0});
        if (c.replay) replaying();
        battle.frames();
        stopSpawners(battle, {"SpawmEnemy", "SpawmDau", "spawmgold"});
        battle.seconds(18.05);
        const auto ufos = named(battle, "ufo1");
        ASSERT_EQ(ufos.size(), 1u);
        const auto& stats = *ufos[0]->get<game::enemyControl>();
        EXPECT_EQ(stats.heart, c.heart);
        EXPECT_EQ(stats.dame, c.dame);
        battle.seconds(2.1);   // a hop, up to 1.5 s of hovering and the half-second charge
        const auto shots = named(battle, "skilufo");
        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(shots[0]->get<game::enemyControl>()->dame, c.shot);
        EXPECT_EQ(shots[0]->tag, "BossSkill");
        EXPECT_TRUE(battle.recorded.played("ufo_shot"));
    }
    const game::UFOSpawm::Stats last = game::UFOSpawm::statsFor(7);
    EXPECT_EQ(last.heart, 550);
    EXPECT_EQ(last.dame, 150);
}

// A UFO hops to another lane every time (a draw of its own lane is drawn again), hovers, glows while it
// charges for half a second, and fires from where it is.
TEST(UfoMoves, HopChargeAndFire) {
    BattleFixture battle;
    battle.frames();
    const auto original = battle.runtime.find("UFOSpawm")->get<game::UFOSpawm>()->ufo.at(0);
    stopSpawners(battle);
    battle.frames();
    battle.random->pushInt(2);   // the middle lane
    for (int again : {2, 2, 3}) battle.random->pushInt(again);
    for (float draw : {5.0f, 4.2f, 1.0f}) battle.random->pushFloat(draw);   // x of both hops, a second's hover
    engine::SceneObject& ufo = engine::instantiate(*original, engine::Vec3{10, 0, 0});
    battle.frames();
    const auto& control = *ufo.get<game::ufoControl>();
    EXPECT_EQ(control._pos, game::Pos::bot);
    EXPECT_EQ(control.nextpoint, (engine::Vec2{4.2f, -2.1f}));
    battle.seconds(0.25);
    EXPECT_EQ(ufo.transform().position().y, -0.3f) << "the first hop";
    EXPECT_EQ(control.anim->getInteger("Condition"), 0);
    battle.seconds(0.8);
    EXPECT_EQ(control.anim->getInteger("Condition"), 1) << "charging";
    EXPECT_TRUE(named(battle, "skilufo").empty());
    battle.seconds(0.5);
    const auto shots = named(battle, "skilufo");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->transform().position().y, -0.3f);
    EXPECT_LT(shots[0]->transform().position().x, ufo.transform().position().x) << "flying at the hero";
}

// The first bean comes 15 to 24 whole seconds in, the next ones 30 to 49 seconds (and a frame) apart, each in
// a lane at the spawner's x. Coins come from 3 seconds in, 0.6 to 1.8 seconds (and a frame) apart, each worth
// the coin template's value.
TEST(PickupSpawners, Cadences) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        BattleFixture battle;
        battle.stages().stageNow.maxUfo = 10;
        seeded(battle, seed);
        battle.frames();
        stopSpawners(battle, {"SpawmEnemy", "UFOSpawm"});
        Arrivals arrivals;
        arrivals.run(battle, 125);
        const auto& beans = arrivals.times["bean"];
        ASSERT_GE(beans.size(), 3u);
        EXPECT_GE(beans[0], 15 - frame);
        EXPECT_LE(beans[0], 24 + 2 * frame);
        for (std::size_t k = 1; k < beans.size(); ++k) {
            EXPECT_GE(beans[k] - beans[k - 1], 30 + frame - 1e-6);
            EXPECT_LE(beans[k] - beans[k - 1], 49 + 2 * frame);
        }
        const auto& coins = arrivals.times["coin"];
        ASSERT_GT(coins.size(), 50u);
        EXPECT_NEAR(coins[0], 3, 1.5 * frame);
        for (std::size_t k = 1; k < coins.size(); ++k) {
            EXPECT_GE(coins[k] - coins[k - 1], 0.6 + frame - 1e-6);
            EXPECT_LE(coins[k] - coins[k - 1], 1.8 + 2 * frame + 1e-6);
        }
    }
    BattleFixture battle;
    battle.frames();
    stopSpawners(battle, {"SpawmEnemy", "UFOSpawm"});
    battle.seconds(3.05);
    const auto coins = battle.runtime.findAllWithTag("gold");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_NEAR(coins[0]->transform().position().x, battle.runtime.find("spawmgold")->transform().position().x, 0.2f)
        << "drifting in from the spawner";
    const float lane = coins[0]->transform().position().y;
    EXPECT_TRUE(lane == 1.5f || lane == -0.3f || lane == -2.1f) << lane;
    EXPECT_EQ(coins[0]->get<game::daucontrol>()->numAdd, content::UfoTemplates::coinValue);
}

// What stops each spawner: a met quota pauses all three (they go on looking and resume when it opens); the
// stage's end stops the UFOs and the coins, not the beans; the hero's defeat stops the beans and the coins,
// not the UFOs.
TEST(PickupSpawners, WhatStopsEach) {
    struct Case {
        const char* what;
        bool ufos, beans, coins;   // still coming after it
    };
    for (const Case c : {Case{"quota met", false, false, false}, Case{"stage won", false, true, false},
                         Case{"hero defeated", true, false, false}}) {
        SCOPED_TRACE(c.what);
        BattleFixture battle({.planet = 0, .stage = 2});
        battle.frames();
        stopSpawners(battle, {"SpawmEnemy", "SpawmBoss"});
        battle.seconds(1);
        const std::string what = c.what;
        if (what == "quota met") PlayerControl::countUFO = battle.stages().stageNow.maxUfo;
        if (what == "stage won") game::GamePlayUIMananger::callSpawn = true;
        if (what == "hero defeated") battle.hero().heart = 0;
        battle.seconds(4);   // waits already begun run out
        Arrivals arrivals;
        arrivals.run(battle, 70);
        EXPECT_EQ(arrivals.count("ufo") > 0, c.ufos);
        EXPECT_EQ(arrivals.count("bean") > 0, c.beans);
        EXPECT_EQ(arrivals.count("coin") > 0, c.coins);
        if (what != "quota met") continue;
        PlayerControl::countUFO = 0;
        arrivals.run(battle, 8.1);
        EXPECT_EQ(arrivals.count("bean"), 1u) << "at once: the bean spawner was only waiting a frame at a time";
        EXPECT_GT(arrivals.count("coin"), 0u);
        EXPECT_EQ(arrivals.count("ufo"), 1u);
    }
}
