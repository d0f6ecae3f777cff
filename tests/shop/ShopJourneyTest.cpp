#include "ShopFixture.h"

#include "battle/PlayerControl.h"
#include "platform/json/Json.h"
#include "state/Records.h"
#include "state/StageController.h"

#include <gtest/gtest.h>

namespace {

// What the stage list and the hero selection leave behind before the play button: hero 0 on the first stage
// of the first planet. Then the play button itself.
void startBattle() {
    auto roster = game::CharacterData::Instance();
    roster->posChar = 0;
    roster->currentChar = roster->listChar.charList.at(0);
    roster->currentBoss = roster->dataBoss.listBoss.at(0);
    auto stages = game::StageController::Instance();
    stages->currentPlanet = 0;
    stages->currentStage = 0;
    stages->stageNow = stages->listStage.listPlanet.at(0).listStage.at(0);
    stages->LoadSceenPlay();
}

// A player who keeps firing and follows the lane of the nearest coin, UFO or enemy, until the battle ends.
void playToTheEnd(ShopFixture& game) {
    auto tap = [&](std::string_view name) { engine::ui::UiLayout::clickByName(game.runtime, name); };
    for (int frame = 0; frame < 60 * 60 * 10; ++frame) {
        if (game.shown("winPanel") || game.shown("gameOverPanel")) return;
        game.frames();
        auto hero = game::PlayerControl::Player;
        if (!hero) continue;
        if (frame % 20 == 0) tap("Skill1");
        if (frame % 150 == 0) tap("Skill2");
        if (frame % 300 == 0) tap("Skillkame");
        if (frame % 30 != 0) continue;
        const engine::SceneObject* target = nullptr;
        for (engine::SceneObject* o : game.runtime.sceneObjects()) {
            const bool wanted = o->tag == "gold" || o->tag == "bigcoin" || o->name == "ufo1" || o->tag == "enemy";
            if (wanted && !o->destroying() &&
                (!target || o->transform().position().x < target->transform().position().x))
                target = o;
        }
        if (!target) continue;
        const float dy = target->transform().position().y - hero->transform().position().y;
        if (dy > 0.5f) tap("Up");
        if (dy < -0.5f) tap("Down");
    }
    ADD_FAILURE() << "the battle did not end in ten minutes";
}

}  // namespace

// The whole road of a player saving up: battles from the menu until their coins pay for a hero and an
// upgrade, back to the menu each time, then the shop, where both purchases are stored.
TEST(ShopJourney, CoinsWonInBattleBuyAHeroAndAnUpgrade) {
    ShopFixture game{nullptr, false};
    const game::Character& mira = ShopFixture::hero(1);
    ASSERT_TRUE(mira.isLocked);
    const int hero = static_cast<int>(mira.price);
    const int upgrade = static_cast<int>(ShopFixture::hero(0).coinHealUp);
    const int start = ShopFixture::wallet().Coins();
    ASSERT_LT(start, hero + upgrade) << "the first coins alone must not pay for both";

    for (int battles = 0; ShopFixture::wallet().Coins() < hero + upgrade; ++battles) {
        ASSERT_LT(battles, 6) << "six battles won too few coins";
        startBattle();
        game.frames(2);
        ASSERT_EQ(game.runtime.sceneName(), "PlayTest");
        playToTheEnd(game);
        game.press("LoadMenuSceen");
        game.frames();
        ASSERT_EQ(game.runtime.sceneName(), "Menu");
    }
    const int saved = ShopFixture::wallet().Coins();

    game.load("Shop1");
    game.press("CharButton1");
    game.press("unlockBtn");
    game.seconds(ShopFixture::shop().timeShowGotPnl + 0.5);
    game.press("CharButton0");
    game.press("statBtn");
    const float health = ShopFixture::hero(0).health;
    game.press("UpgradeHealthBtnCicked");
    game.close("statUpgradePnl");

    EXPECT_EQ(ShopFixture::wallet().Coins(), saved - hero - upgrade);
    EXPECT_EQ(game.store.getInt("VARNO_COINS"), saved - hero - upgrade);
    auto stored = engine::json::read<game::ListChar>(game.stored("Key_Char"));
    ASSERT_TRUE(stored.value) << stored.error;
    EXPECT_FALSE(stored.value->charList.at(1)->isLocked);
    EXPECT_EQ(stored.value->charList.at(0)->health, health + ShopFixture::hero(0).addHealth);
}
