#include "support/FightHelpers.h"

#include "battle/PanelEffControl.h"
#include "platform/sdl/KeyMap.h"
#include "platform/ui/Button.h"

#include <functional>

using game::PlayerControl;
using game::SpawmBoss;

namespace {

constexpr int lastStage = 2;   // planet 0 has three stages

engine::SceneObject& pausePanel(BattleFixture& battle) { return *battle.ui().pausePanel; }

// The back key, as the shell presses it: the first shortcut button that a tap could reach.
void backKey(BattleFixture& battle) {
    engine::ui::Button* button = engine::sdl::KeyMap::target(battle.runtime, "Escape");
    ASSERT_NE(button, nullptr);
    battle.runtime.post([button] { button->press(); });
    battle.frames();
}

}  // namespace

// The pause button, the back key and the game going to the background each hold the fight still behind the
// pause panel; nothing moves until Resume, and then the fight goes on as it was.
TEST(Pause, EveryWayInHoldsTheFightUntilResume) {
    struct Case { const char* what; std::function<void(BattleFixture&)> pause; };
    for (const Case& c : {Case{"the pause button", [](BattleFixture& b) { b.press("PauseGame"); }},
                          Case{"the back key", backKey},
                          Case{"the window losing focus", [](BattleFixture& b) {
                               b.runtime.applicationPause(true);
                               b.frames();
                               b.runtime.applicationPause(false);
                           }}}) {
        SCOPED_TRACE(c.what);
        BattleFixture battle;
        battle.frames();
        stopSpawners(battle);
        battle.press("Skill2");
        ASSERT_EQ(battle.hero()._stt, PlayerControl::status::skill2);
        c.pause(battle);
        EXPECT_TRUE(pausePanel(battle).activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        const float time = engine::Time::time();
        EXPECT_EQ(engine::sdl::KeyMap::target(battle.runtime, "J"), nullptr) << "the skills lie under the shade";
        battle.seconds(5);
        EXPECT_EQ(engine::Time::time(), time) << "the fight stands still";
        EXPECT_EQ(battle.hero()._stt, PlayerControl::status::skill2) << "the burst waits";

        battle.press("ResumeGame");
        EXPECT_FALSE(pausePanel(battle).activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 1);
        battle.seconds(2);
        EXPECT_EQ(battle.hero()._stt, PlayerControl::status::run);
    }
}

// Paused during the boss warning's freeze, the fight stays frozen however long the pause lasts; Resume puts
// the freeze back, and the warning then runs its remaining frames and lets the fight go on.
TEST(Pause, TheWarningFreezeIsPutBackExactly) {
    BattleFixture battle({.planet = 0, .stage = lastStage});
    battle.frames();
    stopSpawners(battle, {"SpawmEnemy", "UFOSpawm"});
    PlayerControl::countUFO = battle.stages().stageNow.maxUfo;
    SpawmBoss& spawner = *SpawmBoss::Instance();
    for (int f = 0; f < 200 && !spawner.PanelEff->activeSelf(); ++f) battle.frames();
    ASSERT_TRUE(spawner.PanelEff->activeSelf());
    constexpr int before = 30;
    battle.frames(before);
    backKey(battle);
    ASSERT_TRUE(pausePanel(battle).activeSelf());
    battle.frames(300);
    EXPECT_TRUE(spawner.PanelEff->activeSelf()) << "the warning's frames stand still behind the pause";
    backKey(battle);   // the back key resumes, and its frame counts
    EXPECT_FALSE(pausePanel(battle).activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the warning's freeze, as the pause found it";
    int after = 1;
    for (; after < 500 && spawner.PanelEff->activeSelf(); ++after) {
        ASSERT_EQ(engine::Time::timeScale(), 0);
        battle.frames();
    }
    EXPECT_EQ(before + after, game::PanelEffControl::lastFrame) << "frozen for its frames, not one more or less";
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The pause panel's ways out are the end panels' own: the menu (its banner destroyed) or the heroes; the next
// scene runs. Over an end panel there is no pause.
TEST(Pause, WaysOutAreTheEndPanelsAndNoPauseOverThem) {
    for (const char* way : {"LoadMenuSceen", "CharShow"}) {
        SCOPED_TRACE(way);
        BattleFixture battle;
        battle.frames();
        battle.press("PauseGame");
        battle.press(way);
        EXPECT_EQ(battle.runtime.sceneName(), "Menu");
        EXPECT_FALSE(engine::Time::paused());
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(battle.stages().isChoosePlayer, std::string_view(way) == "CharShow");
        ASSERT_NE(battle.ads.mobile.lastBanner(), nullptr);
        EXPECT_EQ(battle.ads.mobile.lastBanner()->destroyed, std::string_view(way) == "LoadMenuSceen");
        battle.stages().isChoosePlayer = false;
    }

    BattleFixture battle;
    battle.frames();
    stopSpawners(battle);
    battle.hero().heart = 0;
    battle.seconds(1.5);
    ASSERT_TRUE(battle.ui().gameOverPanel->activeSelf());
    battle.runtime.applicationPause(true);
    EXPECT_FALSE(pausePanel(battle).activeSelf());
    EXPECT_FALSE(engine::Time::paused());
}
