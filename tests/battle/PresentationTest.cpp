#include "support/FightHelpers.h"

#include "battle/CameraControll.h"
#include "battle/PanelEffControl.h"
#include "battle/WinningPnl.h"
#include "battle/bgMove.h"
#include "platform/engine/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "state/Preferences.h"

#include <cmath>
#include <string_view>

using game::PlayerControl;

namespace {

constexpr float backdropWidth = 17.78f;

std::vector<engine::SceneObject*> tiles(BattleFixture& battle) {
    return {battle.runtime.find("bgTile0"), battle.runtime.find("bgTile1")};
}

}  // namespace

// A tile of width 20 that has gone past -20 jumps ahead by two widths. The backdrop's two tiles always lie side
// by side, one of them over the left half of the view, until the hero falls; then they stand still, while a
// drifting object goes on.
TEST(Backgrounds, TilesScrollAndWrap) {
    BattleFixture battle;
    battle.frames();
    stopSpawners(battle);
    engine::SceneObject& tile = battle.runtime.createObject("tile");
    tile.transform().localPosition = {-20.1f, 0, 0};
    auto& scroll = tile.add<game::bgMove>();
    scroll.speed = 0;
    scroll.size = 20;
    battle.frames();
    EXPECT_FLOAT_EQ(tile.transform().localPosition.x, 19.9f);

    engine::SceneObject& drifting = battle.runtime.createObject("drifting");
    drifting.add<game::CameraControll>().speed = 2;
    for (int f = 0; f < 60 * 25; ++f) {
        battle.frames();
        const auto pair = tiles(battle);
        const float a = pair[0]->transform().localPosition.x, b = pair[1]->transform().localPosition.x;
        ASSERT_NEAR(std::fabs(a - b), backdropWidth, 0.01f);
        ASSERT_GE(std::min(a, b), -backdropWidth);
        ASSERT_LE(std::min(a, b), 0);
    }
    EXPECT_NEAR(drifting.transform().position().x, 50, 0.1f);

    battle.hero().heart = 0;
    battle.frames();
    const float still = tiles(battle)[0]->transform().localPosition.x;
    battle.seconds(2);
    EXPECT_EQ(tiles(battle)[0]->transform().localPosition.x, still);
    EXPECT_NEAR(drifting.transform().position().x, 54, 0.1f) << "the drift goes on after the defeat";
}

// The backdrop is stretched to what the camera shows at the screen's shape: at 4:3 three quarters of its width.
TEST(Backgrounds, BackdropFillsTheScreen) {
    BattleFixture battle;
    for (engine::SceneObject* o : battle.runtime.sceneObjects())
        if (auto* canvas = o->get<engine::ui::Canvas>()) canvas->size = {1440, 1080};
    battle.frames();
    const engine::Vec3 scale = battle.runtime.find("Background")->transform().localScale;
    EXPECT_NEAR(scale.x, 2 * 5 * (4.0f / 3) / backdropWidth, 1e-4f);
    EXPECT_NEAR(scale.y, 1, 1e-4f);
}

// The warning slides in over about 15 frames with the fight frozen, shows the red edge from its 16th frame
// to its 69th, slides out from the 70th, and after exactly 111 frames hides the panel and lets the fight go
// on, at 60 frames a second as at 30.
TEST(BossWarning, FreezesTheFightFor111Frames) {
    for (const double step : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(step);
        BattleFixture battle({.planet = 0, .stage = 2});
        battle.frames();
        stopSpawners(battle);
        battle.frames();
        game::SpawmBoss& spawner = *game::SpawmBoss::Instance();
        engine::SceneObject& panel = *spawner.PanelEff;
        engine::SceneObject& sign = *panel.child("PanelEffControl");
        const auto& slide = *sign.get<game::PanelEffControl>();
        engine::SceneObject& edge = *slide.efff;
        const float score = battle.hero().score;

        spawner.HienBoss();
        EXPECT_TRUE(battle.recorded.played("boss0_begin"));
        int frozen = 0;
        std::vector<int> edgeShown;
        double real = 0;
        while (frozen < 200) {
            battle.runtime.frame(step);
            if (battle.runtime.clock().deltaTime > 0) break;
            ++frozen;
            real += step;
            if (edge.activeSelf()) edgeShown.push_back(frozen);
            if (frozen == 16) {
                EXPECT_NEAR(sign.transform().position().y, slide._targetPoint.y, 0.5f);
                EXPECT_TRUE(panel.activeSelf());
            }
        }
        EXPECT_EQ(frozen, 111);
        EXPECT_NEAR(real, 111 * step, 1e-6);
        ASSERT_FALSE(edgeShown.empty());
        EXPECT_EQ(edgeShown.front(), 16);
        EXPECT_EQ(edgeShown.back(), 69);
        EXPECT_EQ(edgeShown.size(), 54u);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_NEAR(sign.transform().position().y, slide._endPoint.y, 0.5f);
        EXPECT_EQ(battle.hero().score, score) << "the score clock stood still";
    }
}

// The hero falls just before the boss warning; its slide freezes the game under the game-over panel, and the
// player leaves through a panel button then. The scene that comes runs at full speed: a new battle's score
// clock ticks.
TEST(BossWarning, AFreezeEndsWithTheBattleLeftDuringIt) {
    for (const char* exit : {"ReloadSceen", "LoadMenuSceen", "CharShow"}) {
        SCOPED_TRACE(exit);
        BattleFixture battle({.planet = 0, .stage = 2});
        battle.frames();
        stopSpawners(battle, {"SpawmEnemy", "UFOSpawm", "SpawmDau", "spawmgold"});
        PlayerControl::countUFO = battle.stages().stageNow.maxUfo;
        battle.frames();
        battle.hero().heart = 0;
        battle.seconds(1.5);
        ASSERT_TRUE(battle.ui().gameOverPanel->activeSelf());
        battle.seconds(0.6);
        ASSERT_TRUE(game::SpawmBoss::Instance()->PanelEff->activeSelf());
        ASSERT_EQ(engine::Time::timeScale(), 0) << "the warning holds the game";
        battle.press(exit);
        battle.frames();
        EXPECT_EQ(engine::Time::timeScale(), 1);
        if (std::string_view(exit) == "ReloadSceen") {
            battle.seconds(2.1);
            EXPECT_EQ(battle.hero().score, 2);
        }
    }
}

// The win panel shows the hero's score and the coins won in this battle (the balance now less the balance at
// the start); the coins' badge pops in from nothing each time the panel opens.
TEST(WinPanel, ScoreAndCoinsWon) {
    BattleFixture battle;
    battle.store.setInt(game::Preferences::coins, 120);
    battle.frames();
    stopSpawners(battle);
    ASSERT_EQ(BattleFixture::coins(), 120);
    battle.seconds(7.5);   // the score clock ticks on whole seconds, away from the panel's opening
    Varno::CoinManager::Instance()->AddCoins(45);
    battle.opponent("ufo1", {3, 1.5f, 0}, 10).hit(10);
    battle.seconds(2.99);
    engine::SceneObject& win = *battle.ui().winPanel;
    EXPECT_FALSE(win.activeSelf());
    battle.frames();
    ASSERT_TRUE(win.activeSelf());
    const auto& labels = *win.get<game::WinningPnl>();
    EXPECT_EQ(labels.coinTxt->text, "45");
    EXPECT_EQ(labels.scoreTxt->text, engine::formatReal(battle.hero().score));
    EXPECT_EQ(labels.scoreTxt->text, "10");
    EXPECT_TRUE(battle.recorded.played("win"));

    engine::SceneObject& badge = *win.child("Dialog/coinsWon");
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        if (opening == 1) {
            win.setActive(false);
            win.setActive(true);
            EXPECT_EQ(badge.transform().localScale.x, 0) << "from nothing again";
        }
        battle.seconds(0.15);
        EXPECT_GT(badge.transform().localScale.x, 1.05f) << "past its size halfway";
        battle.seconds(0.2);
        EXPECT_EQ(badge.transform().localScale.x, 1);
    }
}

// Once the stage is won the hero's fall opens no game-over panel, also when it fell in the second before the
// win: the win panel comes 3 seconds after the win, with the score the hero had, and the win stays stored.
TEST(WinPanel, AFallAroundTheWinKeepsTheWin) {
    for (const bool fallsFirst : {false, true}) {
        SCOPED_TRACE(fallsFirst ? "falls half a second before the win" : "falls a second after the win");
        BattleFixture battle;
        battle.frames();
        stopSpawners(battle);
        battle.seconds(5.5);
        if (fallsFirst) {
            battle.hero().heart = 0;
            battle.seconds(0.5);
        }
        battle.opponent("ufo1", {3, 1.5f, 0}, 10).hit(10);
        if (!fallsFirst) {
            battle.seconds(1);
            battle.hero().heart = 0;
        }
        battle.seconds(fallsFirst ? 3.1 : 2.1);
        game::GamePlayUIMananger& ui = battle.ui();
        EXPECT_TRUE(ui.winPanel->activeSelf());
        EXPECT_FALSE(ui.gameOverPanel->activeSelf());
        ASSERT_TRUE(PlayerControl::Player) << "the hero stays for the win panel";
        EXPECT_TRUE(PlayerControl::die);
        EXPECT_GE(battle.hero().score, 5);
        EXPECT_EQ(ui.winPanel->get<game::WinningPnl>()->scoreTxt->text, engine::formatReal(battle.hero().score));
        EXPECT_EQ(battle.stages().listDataPlanet.listDataPlanet.at(0).listMap.at(0).state, game::State::COMPLETED);
    }
}

// Once the defeat has shown its panel and taken the hero away, the battle is lost: a shot still flying that downs
// the last UFO, or the boss, opens no win panel over it and stores no win.
TEST(WinPanel, AShotAfterTheDefeatWinsNothing) {
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "the boss" : "the last UFO");
        BattleFixture battle({.planet = 0, .stage = boss ? 2 : 0});
        battle.frames();
        stopSpawners(battle, {"SpawmEnemy", "UFOSpawm", "SpawmDau", "spawmgold"});
        battle.seconds(3);
        if (boss) {
            PlayerControl::countUFO = battle.stages().stageNow.maxUfo;
            battle.seconds(2.05);
            battle.frames(game::PanelEffControl::lastFrame);
            battle.seconds(4.1);
        }
        battle.hero().heart = 0;
        battle.seconds(1.1);
        game::GamePlayUIMananger& ui = battle.ui();
        ASSERT_TRUE(ui.gameOverPanel->activeSelf());
        ASSERT_FALSE(PlayerControl::Player) << "the defeat takes the hero away";

        if (boss) {
            const auto bosses = named(battle, "boss1");
            ASSERT_EQ(bosses.size(), 1u);
            game::enemyControl& last = *bosses[0]->get<game::enemyControl>();
            last.hit(last.heart);
        } else {
            battle.opponent("ufo1", {3, 1.5f, 0}, 10).hit(10);
        }
        battle.seconds(3.1);
        EXPECT_FALSE(ui.winPanel->activeSelf());
        EXPECT_TRUE(ui.gameOverPanel->activeSelf());
        const auto& planet = battle.stages().listDataPlanet.listDataPlanet.at(0);
        EXPECT_NE(planet.listMap.at(boss ? 2 : 0).state, game::State::COMPLETED);
        EXPECT_NE(planet.state, game::State::COMPLETED);
    }
}

// The boss arrives in a flash that swells six times in half a second and goes, and a cloud of dust that is
// gone 3 seconds later; the dust's particle object is named "Player".
TEST(BossEntry, FlashAndDust) {
    BattleFixture battle({.planet = 0, .stage = 2});
    battle.frames();
    stopSpawners(battle);
    engine::SceneObject& boss = bossAt(battle, {5, 1.5f, 0}).object();
    engine::SceneObject& flash = *boss.child("EntryFlash");
    battle.frames();
    EXPECT_EQ(boss.child("EntryDust"), nullptr);
    EXPECT_NE(boss.child("Player"), nullptr);
    battle.seconds(0.25);
    EXPECT_NEAR(flash.transform().localScale.x, 3.5f, 0.2f);
    battle.seconds(0.27);
    EXPECT_EQ(boss.child("EntryFlash"), nullptr);
    battle.seconds(2.5);
    EXPECT_EQ(boss.child("Player"), nullptr);
}
