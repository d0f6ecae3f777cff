#include "support/FightHelpers.h"

#include "battle/AutoPlayer.h"
#include "platform/ui/Button.h"

using game::PlayerControl;

namespace {

game::AutoPlayer& joinIn(BattleFixture& battle) {
    return battle.runtime.createObject("AutoPlayer").add<game::AutoPlayer>();
}

bool over(BattleFixture& battle) {
    return battle.ui().winPanel->activeSelf() || battle.ui().gameOverPanel->activeSelf();
}

// Plays on until the win or the game-over panel opens, at most the given game time; says how long it took.
double playToTheEnd(BattleFixture& battle, double limit) {
    battle.frames();   // the panels are hidden as the battle starts
    while (!over(battle) && battle.runtime.clock().time < limit) battle.frames();
    return battle.runtime.clock().time;
}

}  // namespace

// A whole boss stage played by the built-in player: UFOs, the warning, the boss and its bar, to the win or
// the defeat, without a fault; then it plays again from the panel.
TEST(Autoplay, AWholeBossStage) {
    BattleFixture battle({.hero = 0, .planet = 0, .stage = 2});
    joinIn(battle);
    playToTheEnd(battle, 600);
    ASSERT_TRUE(over(battle));
    EXPECT_TRUE(game::SpawmBoss::Instance()->spawnBoss);
    if (battle.ui().winPanel->activeSelf()) {
        EXPECT_EQ(PlayerControl::countBossdie, 1);
        EXPECT_EQ(battle.stages().listDataPlanet.listDataPlanet[0].state, game::State::COMPLETED);
    }
    for (const auto& line : battle.log().lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

    battle.seconds(3.1);
    EXPECT_EQ(battle.runtime.sceneName(), "PlayTest");
    EXPECT_FALSE(over(battle)) << "a new battle";
    EXPECT_EQ(battle.hero().score, 0);
}

// With the first stage's quota of one UFO the built-in player wins within three minutes of game time.
TEST(Autoplay, WinsTheFirstStage) {
    BattleFixture battle({.hero = 0, .planet = 0, .stage = 0});
    joinIn(battle);
    EXPECT_LT(playToTheEnd(battle, 180), 180);
    EXPECT_TRUE(battle.ui().winPanel->activeSelf());
}

// The player has nothing but the buttons: with every button of the display out of reach the hero stands in
// its cell and fires nothing.
TEST(Autoplay, OnlyPressesTheButtons) {
    BattleFixture battle;
    battle.frames();
    for (engine::SceneObject* o : battle.runtime.sceneObjects())
        if (auto* button = o->get<engine::ui::Button>()) button->interactable = false;
    joinIn(battle);
    const float mana = battle.hero().mana;
    for (int f = 0; f < 60 * 20 && PlayerControl::Player; ++f) {
        battle.frames();
        ASSERT_EQ(battle.hero()._pos, PlayerControl::_position::mid);
        ASSERT_EQ(battle.hero()._hor, PlayerControl::_horizontal::mid);
        ASSERT_EQ(battle.count(game::SkillManager::Instance()->listSkillPlayer[0].skill[0]->name), 0);
        ASSERT_EQ(battle.hero()._stt, PlayerControl::status::run);
    }
    EXPECT_GE(battle.hero().mana, mana);
}
