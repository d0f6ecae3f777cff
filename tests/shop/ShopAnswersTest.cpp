#include "ShopFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Shake.h"
#include "platform/ui/Text.h"

#include <string>

namespace {

bool dimmed(const engine::SceneObject& o) { return o.get<engine::ui::Button>()->dimmed; }

bool shaking(const engine::SceneObject& o) {
    const auto* shake = o.get<engine::ui::Shake>();
    return shake && shake->shaking();
}

}  // namespace

// The unlock without the coins and the trade without the diamonds look unavailable; a tap on them shakes
// them with the refusal sound, and does what it always did (the alert, or nothing).
TEST(ShopAnswers, UnlockAndTradeSayWhenTheyCannotWork) {
    for (const bool enough : {false, true}) {
        SCOPED_TRACE(enough ? "enough" : "short");
        ShopFixture game;
        ShopFixture::hero(3).price = 800;
        ShopFixture::hero(3).isLocked = true;
        ShopFixture::setCoins(enough ? 800 : 799);
        ShopFixture::setDiamonds(enough ? 20 : 19);
        game.press("CharButton3");
        game.frames();
        const engine::SceneObject& unlock = *ShopFixture::shop().unlockBtn;
        const engine::SceneObject& trade = *game.runtime.find("CheckCoinForTrade");
        EXPECT_EQ(dimmed(unlock), !enough);
        EXPECT_EQ(dimmed(trade), !enough);
        game.press("unlockBtn");
        EXPECT_EQ(shaking(unlock), !enough);
        EXPECT_EQ(game.audio.played("refused"), !enough);
        EXPECT_EQ(game.shown("alertPnl"), !enough) << "the alert as always";
        EXPECT_EQ(ShopFixture::hero(3).isLocked, !enough);
        game.press("CheckCoinForTrade");
        EXPECT_EQ(shaking(trade), !enough);
        EXPECT_EQ(ShopFixture::wallet().Diamons(), enough ? 0 : 19);
    }
}

// Over the skill panel's shade the shop's own balance is hidden: the panel shows it, and follows each upgrade.
TEST(ShopAnswers, TheSkillPanelKeepsTheCoinBalanceInView) {
    ShopFixture game;
    ShopFixture::setCoins(5000);
    game.press("CharButton0");
    game.press("skillBtn");
    const auto balance = [&] { return game.runtime.find("coinSkillTxt")->get<engine::ui::Text>()->text; };
    EXPECT_EQ(balance(), "5000");
    game.press("UpgradeSkill1");
    EXPECT_LT(ShopFixture::wallet().Coins(), 5000);
    EXPECT_EQ(balance(), std::to_string(ShopFixture::wallet().Coins()));
}
