#include "BattleFixture.h"

using game::PlayerControl;

namespace {

// A simple player: keeps firing, chases the lane of the nearest enemy, spends mana on the bigger skills and
// takes a bean when low.
void play(BattleFixture& battle, int frame) {
    auto hero = PlayerControl::Player;
    if (!hero) return;
    if (frame % 20 == 0) battle.tap("Skill1");
    if (frame % 150 == 0) battle.tap("Skill2");
    if (frame % 300 == 0) battle.tap("Skillkame");
    if (frame % 420 == 0) battle.tap("Skill4");
    if (frame % 30 == 0) {
        const game::enemyControl* nearest = nullptr;
        for (const auto* e : battle.enemies())
            if (!nearest || e->transform().position().x < nearest->transform().position().x) nearest = e;
        if (nearest) {
            const float dy = nearest->transform().position().y - hero->transform().position().y;
            if (dy > 0.5f) battle.tap("Up");
            if (dy < -0.5f) battle.tap("Down");
        }
    }
    if (hero->heart < 0.3f * battle.ui().healthPlayerSld->maxValue()) battle.tap("DauDoClicked");
}

// A minute of waves, with no UFO to end the stage.
void aMinute(BattleFixture& battle) {
    battle.stages().stageNow.maxUfo = 1000;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        play(battle, frame);
        battle.frames();
    }
}

}  // namespace

// A minute of battle on every planet, played through the buttons: nothing in the game reports a fault, and
// the battle is still on or has ended on the game-over panel.
TEST(LongBattle, AMinuteOnEveryPlanet) {
    for (int planet = 0; planet < 6; ++planet) {
        SCOPED_TRACE(planet);
        BattleFixture battle({.hero = planet, .planet = planet, .stage = 1});
        aMinute(battle);
        for (const auto& line : battle.log().lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        if (PlayerControl::die) {
            EXPECT_TRUE(battle.ui().gameOverPanel->activeSelf());
            EXPECT_FALSE(PlayerControl::Player);
        } else {
            EXPECT_EQ(battle.hero().score, 59);
        }
    }
}

// A new hero with no upgrades holds out a minute on each stage of the first planet.
TEST(LongBattle, TheFirstPlanetIsFairForANewHero) {
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        BattleFixture battle({.hero = 0, .planet = 0, .stage = stage});
        aMinute(battle);
        EXPECT_FALSE(PlayerControl::die);
        EXPECT_GT(PlayerControl::countEnemy, 30);
    }
}
