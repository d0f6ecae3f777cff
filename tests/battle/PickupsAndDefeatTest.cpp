#include "BattleFixture.h"

#include "battle/daucontrol.h"
#include "platform/engine/SpriteRenderer.h"

using game::PlayerControl;

namespace {

void noWaves(BattleFixture& battle) { battle.stages().stageNow.maxUfo = 0; }

// A pickup dropped right in front of the hero, drifting into it.
engine::SceneObject& pickup(BattleFixture& battle, const std::string& tag, int numAdd, engine::Vec3 at) {
    engine::SceneObject& o = battle.runtime.createObject("pickup");
    o.tag = tag;
    o.transform().localPosition = at;
    o.add<engine::CircleCollider>().radius = 0.3f;
    o.add<game::daucontrol>().numAdd = numAdd;
    return o;
}

}  // namespace

// What each pickup gives: half a bar, both bars full, or coins; the flash shows at the hero for beans and
// where the coin was for coins.
TEST(HeroPickups, WhatEachPickupGives) {
    struct Case {
        const char* tag;
        float heart, mana;   // before, as fractions of the bars
        float heartAfter, manaAfter;
        int coins;
        const char* flash;
    };
    for (const Case c : {Case{"daumana", 0.5f, 0.2f, 0.5f, 0.7f, 0, "effDau"},
                         Case{"daumau", 0.9f, 0.2f, 1.4f, 0.2f, 0, "effDau"},
                         Case{"dau", 0.1f, 0, 1, 1, 0, "effDau"},
                         Case{"gold", 0.5f, 0.5f, 0.5f, 0.5f, 2, "coinEff"},
                         Case{"bigcoin", 0.5f, 0.5f, 0.5f, 0.5f, 150, "coinEff"}}) {
        SCOPED_TRACE(c.tag);
        BattleFixture battle;
        noWaves(battle);
        battle.frames();
        PlayerControl& hero = battle.hero();
        const float fullHealth = battle.ui().healthPlayerSld->maxValue();
        const float fullMana = battle.ui().manaPlayerSld->maxValue();
        hero.heart = c.heart * fullHealth;
        hero.mana = c.mana * fullMana;
        battle.ui().healthPlayerSld->setValue(hero.heart);
        battle.ui().manaPlayerSld->setValue(hero.mana);
        const int coins = battle.coins();
        const engine::Ref<engine::SceneObject> item = pickup(battle, c.tag, c.coins, {-2.4f, -0.3f, 0}).ref();
        int frames = 0;
        while (item && frames++ < 60) battle.frames();
        ASSERT_FALSE(item) << "taken";
        EXPECT_FLOAT_EQ(hero.heart, c.heartAfter * fullHealth) << "not capped at the bar";
        EXPECT_FLOAT_EQ(hero.mana, c.manaAfter * fullMana);
        EXPECT_EQ(battle.ui().healthPlayerSld->value(), std::min(hero.heart, fullHealth));
        EXPECT_EQ(battle.ui().manaPlayerSld->value(), std::min(hero.mana, fullMana));
        EXPECT_EQ(battle.coins(), coins + c.coins);
        engine::SceneObject* flash = battle.runtime.find(c.flash);
        ASSERT_NE(flash, nullptr);
        if (c.coins) {
            EXPECT_GT(flash->transform().position().x, hero.transform().position().x + 0.3f) << "where the coin was";
        } else {
            EXPECT_EQ(flash->transform().position(), hero.transform().position());
        }
    }
}

// Health above the bar is real health: a hit takes it away while the bar stays full.
TEST(HeroPickups, HealthAboveTheBar) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    PlayerControl& hero = battle.hero();
    const float full = battle.ui().healthPlayerSld->maxValue();
    hero.heart = full + 40;
    game::enemyControl& walker = battle.opponent("walker", {-3.0f, -0.3f, 0}, 10);
    walker.dame = 30;
    battle.frames(2);
    EXPECT_EQ(hero.heart, full + 10);
    EXPECT_EQ(battle.ui().healthPlayerSld->value(), full);
}

// A pickup that drifts past the hero goes when it leaves the screen.
TEST(HeroPickups, MissedPickupsLeaveWithTheScreen) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    const engine::Ref<engine::SceneObject> item = pickup(battle, "gold", 2, {6, 1.5f, 0}).ref();
    battle.frames(60);
    EXPECT_NEAR(item->transform().position().x, 6 - 3.5f, 0.1f) << "3.5 units a second to the left";
    battle.seconds(5);
    EXPECT_FALSE(item);
}

// Health at 0 is a defeat, 0.01 is not.
TEST(HeroDefeat, ZeroHealthDefeats) {
    for (const float left : {0.0f, 0.01f, -40.0f}) {
        SCOPED_TRACE(left);
        BattleFixture battle;
        noWaves(battle);
        battle.frames();
        battle.hero().heart = left;
        battle.frames();
        EXPECT_EQ(PlayerControl::die, left <= 0);
        EXPECT_EQ(battle.hero().callSpawn, left <= 0);
    }
}

// The defeat: the sound once, then after 1 second the game-over panel with an interstitial, and the hero
// is gone. In that second nothing fires and the hero is not placed, but pickups are still taken.
TEST(HeroDefeat, GameOverPanelOneSecondLater) {
    BattleFixture battle;
    noWaves(battle);
    battle.seconds(0.5);   // the first interstitial has loaded
    PlayerControl& hero = battle.hero();
    game::GamePlayUIMananger& ui = battle.ui();
    hero.heart = 5;
    game::enemyControl& walker = battle.opponent("walker", {-2.8f, -0.3f, 0}, 10);
    walker.dame = 45;
    battle.frames(2);
    ASSERT_TRUE(PlayerControl::die);
    EXPECT_EQ(ui.healthPlayerSld->value(), 0) << "the bar shows empty at -40";
    EXPECT_EQ(battle.recorded.playCount("hero0_die"), 1);

    battle.press("Skill1");
    EXPECT_EQ(hero._stt, PlayerControl::status::run) << "no skill after the defeat";
    battle.press("Up");
    battle.frames();
    EXPECT_EQ(hero.transform().localPosition.y, -0.3f) << "no longer placed";
    const int coins = battle.coins();
    pickup(battle, "gold", 2, {-3.3f, -0.3f, 0});
    battle.frames(3);
    EXPECT_EQ(battle.coins(), coins + 2);

    auto* interstitial = battle.ads.mobile.lastInterstitial();
    ASSERT_NE(interstitial, nullptr);
    battle.seconds(0.8);
    EXPECT_FALSE(ui.gameOverPanel->activeSelf());
    EXPECT_EQ(interstitial->shows, 0);
    battle.seconds(0.2);
    EXPECT_TRUE(ui.gameOverPanel->activeSelf());
    EXPECT_EQ(interstitial->shows, 1);
    battle.frames();
    EXPECT_FALSE(PlayerControl::Player) << "the hero is gone";
    EXPECT_EQ(battle.recorded.playCount("hero0_die"), 1);
    battle.seconds(2);
}
