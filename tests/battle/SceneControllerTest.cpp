/*
 * Drives the real battle scene through a BattleFixture and checks what the player sees: the
 * opening scene, the coin label, the two bean buttons and the exits. Each test builds its own
 * fixture, runs frames so the scene can start, then presses buttons by name or changes game state
 * directly. Results are read from the UI controller, the recorded audio, the log, the ads and the
 * stage controller. Order matters: wave quotas and bean stocks are set before the first frame, and
 * a wallet change or a destroyed hero is checked after a further frame.
 */
#include "BattleFixture.h"

#include "audio/SoundManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>
#include <utility>

using game::GamePlayUIMananger;
using game::PlayerControl;

namespace {
// With a quota of zero there is nothing to send, so a long wait is not disturbed by opponents.
// Call it before the first frame, ahead of the spawners' start.
void noWaves(BattleFixture& battle) { battle.stages().stageNow.maxUfo = 0; }
}  // namespace

// The battle opens with the banner, the battle music, the panels closed, and the scene dressed for the hero,
// planet and stage.
TEST(BattleStart, BannerMusicAndScene) {
    // Three different numbers, so a mixed-up index shows in the sprite names: planet 3 and stage 1
    // must give "planet/3/backdrop/1", never "planet/1/backdrop/3".
    BattleFixture battle({.hero = 2, .planet = 3, .stage = 1});
    battle.frames(2);
    GamePlayUIMananger& ui = battle.ui();
    ASSERT_NE(battle.ads.mobile.lastBanner(), nullptr);
    EXPECT_TRUE(battle.ads.mobile.lastBanner()->visible());
    const auto sound = Varno::SoundManager::Instance();
    EXPECT_EQ(battle.recorded.playingClip(sound->AudioSource().id()), "music_battle");
    EXPECT_FALSE(ui.winPanel->activeSelf());
    EXPECT_FALSE(ui.gameOverPanel->activeSelf());
    EXPECT_TRUE(ui.effectSaiyan) << "the opening burst shows";
    EXPECT_EQ(ui.mainBG->sprite.name(), "planet/3/backdrop/1");
    EXPECT_EQ(ui.bossAvatarImg->sprite.name(), "boss/3/avatar");
    EXPECT_EQ(ui.playerImg->sprite.name(), "hero/2/0/figure");
    for (const auto& prop : ui.objectBG) EXPECT_TRUE(prop->sprite.name().starts_with("planet/3/prop/"));
    EXPECT_EQ(ui.coin, battle.coins());
    EXPECT_FALSE(battle.runtime.find("hpBarBoss")) << "no boss bar without a boss";
}

// Heroes 0 to 3 always show their first portrait; later heroes show the portrait of their form.
TEST(BattleStart, PortraitByHeroAndForm) {
    struct Case {
        int hero;
        game::LEVEL level;
        const char* portrait;
    };
    // SUPER gives form 2 for hero 5 but still form 0 for hero 2. CHAMP gives form 1, and hero 4 is
    // the first one past the fixed range.
    for (const Case c : {Case{2, game::LEVEL::SUPER, "hero/2/0/avatar"}, Case{5, game::LEVEL::SUPER, "hero/5/2/avatar"},
                         Case{5, game::LEVEL::CHAMP, "hero/5/1/avatar"}, Case{4, game::LEVEL::NORMAL, "hero/4/0/avatar"}}) {
        SCOPED_TRACE(c.portrait);
        BattleFixture battle({.hero = c.hero, .level = c.level});
        battle.frames();
        EXPECT_EQ(battle.ui().playerAvatarImg->sprite.name(), c.portrait);
    }
}

// The coin label follows the wallet within a frame.
TEST(BattleHud, CoinLabelFollowsTheWallet) {
    BattleFixture battle;
    battle.frames();
    Varno::CoinManager::Instance()->AddCoins(37);
    battle.frames();
    // Compared with the wallet's total rather than with 37, since the wallet may already hold
    // coins when the battle opens.
    EXPECT_EQ(battle.ui().coinTxt->text, std::to_string(battle.coins()));
}

// A bean fills its bar, and its button stays disabled for exactly 30 seconds of game time while the overlay
// empties; the cooldown waits while the game is frozen.
TEST(Beans, RefillAndCooldown) {
    struct Case {
        const char* button;
        // Pointers to members let one test body serve both beans: the red one with heart and its
        // bar, the green one with mana and its bar.
        float PlayerControl::*value;
        engine::Ref<engine::ui::Slider> GamePlayUIMananger::*bar;
        engine::Ref<engine::ui::Image> GamePlayUIMananger::*overlay;
    };
    for (const Case c : {Case{"DauDoClicked", &PlayerControl::heart, &GamePlayUIMananger::healthPlayerSld, &GamePlayUIMananger::imgDaudo},
                         Case{"DauXanhClicked", &PlayerControl::mana, &GamePlayUIMananger::manaPlayerSld, &GamePlayUIMananger::imgDauxanh}}) {
        SCOPED_TRACE(c.button);
        BattleFixture battle;
        noWaves(battle);
        battle.frames();
        GamePlayUIMananger& ui = battle.ui();
        engine::ui::Slider& bar = *(ui.*c.bar);
        // The value and its bar are both lowered to 10, so the checks after the press show that
        // the bean raised the two of them.
        battle.hero().*c.value = 10;
        bar.setValue(10);
        battle.press(c.button);
        EXPECT_EQ(battle.hero().*c.value, bar.maxValue());
        EXPECT_EQ(bar.value(), bar.maxValue());
        EXPECT_EQ(battle.count("effDau"), 1);
        EXPECT_EQ((ui.*c.overlay)->fillAmount(), 1);
        // tap returns the outcome of the click, which lets a refusal be checked.
        EXPECT_EQ(battle.tap(c.button), engine::ui::UiLayout::ClickResult::NotInteractable);

        // Ten frozen seconds must not count. If they did, a third of the cooldown would be gone
        // and the overlay would no longer be full.
        engine::Time::setTimeScale(0);
        battle.seconds(10);
        EXPECT_EQ((ui.*c.overlay)->fillAmount(), 1) << "frozen";
        engine::Time::setTimeScale(1);

        // At 60 frames a second, 30 seconds are 1800 frames. The wait ends at 1798, where the
        // button must still refuse, and a single further frame must free it.
        battle.frames(30 * 60 - 2);
        EXPECT_EQ(battle.tap(c.button), engine::ui::UiLayout::ClickResult::NotInteractable) << "a frame short of 30 s";
        EXPECT_GT((ui.*c.overlay)->fillAmount(), 0);
        battle.frames();
        EXPECT_EQ((ui.*c.overlay)->fillAmount(), 0);
        EXPECT_EQ(battle.tap(c.button), engine::ui::UiLayout::ClickResult::Pressed) << "30 s after the press";
        EXPECT_EQ(battle.stages().numDauDo, 2) << "the stocks are not spent";
    }
}

// The bean labels show the stocks; the buttons work whatever the stocks, both alike.
TEST(Beans, StockLabels) {
    // The unequal pairs would expose swapped labels, and the zeros show that an empty stock leaves
    // its button enabled.
    for (const auto& [red, green] : {std::pair{2, 2}, std::pair{0, 3}, std::pair{1, 0}, std::pair{0, 0}}) {
        SCOPED_TRACE(std::to_string(red) + " red, " + std::to_string(green) + " green");
        BattleFixture battle;
        battle.stages().numDauDo = red;
        battle.stages().numDauXanh = green;
        battle.frames();
        EXPECT_EQ(battle.ui().txtNumDo->text, std::to_string(red));
        EXPECT_EQ(battle.ui().txtNumXanh->text, std::to_string(green));
        EXPECT_TRUE(battle.ui().daudoBtn->interactable);
        EXPECT_TRUE(battle.ui().dauxanhBtn->interactable);
    }
}

// A bean pressed once the hero is gone does nothing, beyond a log line.
TEST(Beans, PressedWithoutAHero) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    engine::destroy(battle.hero().object());
    battle.frames();
    // Stops the test if the hero is still there, because the presses below would then be ordinary
    // ones and prove nothing.
    ASSERT_FALSE(PlayerControl::Player);
    battle.press("DauDoClicked");
    battle.press("DauXanhClicked");
    EXPECT_EQ(battle.count("effDau"), 0);
    EXPECT_TRUE(battle.ui().daudoBtn->interactable) << "no cooldown starts";
    EXPECT_EQ(battle.ui().imgDaudo->fillAmount(), 0);
    EXPECT_TRUE(battle.log().contains("red bean pressed with no hero in the battle"));
}

// The panels' buttons: the scene they load and the flag they leave for the menu.
TEST(BattleExits, ScenesAndFlags) {
    using Panel = engine::Ref<engine::SceneObject> GamePlayUIMananger::*;
    struct Case {
        Panel panel;
        const char* exit;
        const char* scene;
        bool game::StageController::*flag;   // null: none
    };
    // Both panels have a "ReloadSceen" button, so each case opens just one panel and the press
    // finds the button on that one.
    for (const Case c : {Case{&GamePlayUIMananger::winPanel, "LoadMenuSceen", "Menu", nullptr},
                         Case{&GamePlayUIMananger::winPanel, "ReloadSceen", "PlayTest", nullptr},
                         Case{&GamePlayUIMananger::winPanel, "LoadStageChoose", "Menu", &game::StageController::isChooseStage},
                         Case{&GamePlayUIMananger::gameOverPanel, "CharShow", "Menu", &game::StageController::isChoosePlayer},
                         Case{&GamePlayUIMananger::gameOverPanel, "ReloadSceen", "PlayTest", nullptr}}) {
        SCOPED_TRACE(c.exit);
        BattleFixture battle;
        battle.frames();
        // Fetched before the press and read after the scene has changed: the flag has to outlive
        // the battle for the menu to see it.
        auto stages = game::StageController::Instance();
        EXPECT_EQ(battle.tap(c.exit), engine::ui::UiLayout::ClickResult::NotFound) << "hidden with its panel";
        (battle.ui().*c.panel)->setActive(true);
        battle.press(c.exit);
        EXPECT_EQ(battle.runtime.sceneName(), c.scene);
        if (c.flag) {
            EXPECT_TRUE((*stages).*c.flag);
        }
    }
    // The game over panel's way to the menu, a pairing the table above does not have, also shows
    // what happens to the banner.
    BattleFixture battle;
    battle.frames();
    battle.ui().gameOverPanel->setActive(true);
    battle.press("LoadMenuSceen");
    ASSERT_NE(battle.ads.mobile.lastBanner(), nullptr);
    EXPECT_TRUE(battle.ads.mobile.lastBanner()->destroyed) << "the banner goes with the battle";
}

// A new battle loaded over the old one starts clean: a new controller with the stop flag down.
TEST(BattleExits, ReloadStartsAfresh) {
    BattleFixture battle;
    battle.frames();
    // The flag is static, so it would stay up across a scene load unless the new battle lowers it.
    // Raising it here makes the later check meaningful.
    GamePlayUIMananger::callSpawn = true;
    battle.press("Left");
    // Called directly, since the panels holding this button are closed. The checks below fetch the
    // hero again from the fixture, because the old scene's objects are replaced.
    battle.ui().ReloadSceen();
    battle.frames(2);
    EXPECT_FALSE(GamePlayUIMananger::callSpawn);
    EXPECT_EQ(battle.hero()._hor, PlayerControl::_horizontal::mid);
    // A count of one shows that the old controller went away with its scene instead of running
    // beside the new one.
    EXPECT_EQ(battle.count("GamePlayUIMananger"), 1);
}
