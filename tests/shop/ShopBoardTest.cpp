/*
 * Plays the shop scene through ShopFixture: a test sets up the roster and balances, presses
 * buttons by name, then compares what is shown with the roster and wallet in memory and with the
 * stored values. It covers the hero board, unlocking, trading diamonds, the rewarded video and the
 * back key. Heroes are looked up by roster index, which can differ from their place on the board.
 * State a press depends on, such as a price or a balance, has to be set before that press.
 */
#include "ShopFixture.h"

#include "platform/engine/Runtime.h"
#include "platform/json/Json.h"
#include "platform/sdl/KeyMap.h"
#include "state/Records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;
using game::LEVEL;

namespace {

// The hero of every board button, in board order, read from the buttons' names.
std::vector<int> boardHeroes() {
    // Takes the number after the prefix, so "CharButton5" gives 5. A name without a number there
    // makes std::stoi throw and fails the test.
    std::vector<int> ids;
    for (const auto& button : ShopFixture::shop().listCharBtn)
        ids.push_back(std::stoi(button->name.substr(std::string("CharButton").size())));
    return ids;
}

// Parses the roster from the store, so a check on it shows what was saved and not just what
// changed in memory. Unreadable text is recorded as a failure and gives an empty roster, on which
// a later charList.at throws instead of reading a missing value.
game::ListChar storedRoster(const ShopFixture& game) {
    auto read = engine::json::read<game::ListChar>(game.stored("Key_Char"));
    EXPECT_TRUE(read.value) << read.error;
    return read.value ? std::move(*read.value) : game::ListChar{};
}

}  // namespace

// Hero 5 leads the board, the others follow in roster order; without a hero 5 the board keeps roster order.
// Activating the main panel again builds the board once more, after the buttons already there.
TEST(ShopBoard, HeroFiveLeadsAndEveryRebuildAppends) {
    struct Case { const char* what; std::size_t heroes; std::vector<int> order; };
    for (const Case& c : {Case{"heroes 0 to 9", 10, {5, 0, 1, 2, 3, 4, 6, 7, 8, 9}},
                          Case{"no hero 5", 5, {0, 1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.what);
        ShopFixture game{nullptr, false};
        // The roster is cut before the scene loads because the board is built from it at that
        // moment. Cutting it to 5 leaves heroes 0 to 4 and so removes hero 5.
        ShopFixture::roster().listChar.charList.resize(c.heroes);
        game.load("Shop1");
        EXPECT_EQ(boardHeroes(), c.order);

        engine::SceneObject& panel = *ShopFixture::shop().shopUI;
        panel.setActive(false);
        // Activation is what builds the board, and the old buttons are not cleared: ten heroes
        // give twenty buttons, in the same order twice.
        panel.setActive(true);
        std::vector<int> twice = c.order;
        twice.insert(twice.end(), c.order.begin(), c.order.end());
        EXPECT_EQ(boardHeroes(), twice);
    }
}

// Hero 0 starts unlocked and hero 3 locked, so one board shows both looks. Nothing has been
// pressed yet, which is why the portrait and the buttons for a chosen hero are still hidden.
TEST(ShopBoard, LockedHeroesAreBlackedOutBehindTheirLock) {
    ShopFixture game;
    const game::CharButton& open = game.boardButton(0);
    EXPECT_FALSE(open.isLocked);
    EXPECT_EQ(open.avatar->color, Color::white());
    EXPECT_EQ(open.avatar->sprite, ShopFixture::boardPortrait(0, 0));
    EXPECT_FALSE(open.lock_Img->object().activeSelf());
    EXPECT_EQ(open.nameTxt->text, ShopFixture::hero(0).name);
    EXPECT_EQ(open.infoTxt->text, ShopFixture::hero(0).info);

    const game::CharButton& shut = game.boardButton(3);
    EXPECT_TRUE(shut.isLocked);
    EXPECT_EQ(shut.avatar->color, Color::black());
    EXPECT_TRUE(shut.lock_Img->object().activeSelf());

    EXPECT_FALSE(game.shown("avatarChoosen"));
    EXPECT_FALSE(game.shown("unlockBtn"));
    EXPECT_FALSE(game.shown("statBtn"));
    EXPECT_EQ(ShopFixture::shop().coinTxt->text, std::to_string(ShopFixture::wallet().Coins()));
}

// A locked hero is offered in its first form with its price, whatever its form; an unlocked one is shown as
// it is now, with its upgrade buttons.
TEST(ShopBoard, ClickingAHeroShowsItsPortraitAndWhatCanBeDoneWithIt) {
    // `portrait` is the index of the expected full portrait: 0 for the first form, 2 for the
    // third.
    struct Case { const char* what; int hero; bool locked; int portrait; };
    for (const Case c : {Case{"locked, in its third form", 3, true, 0}, Case{"unlocked, in its third form", 0, false, 2}}) {
        SCOPED_TRACE(c.what);
        ShopFixture game;
        // Set on both heroes before the press, so that only the lock can account for the different
        // portraits.
        ShopFixture::hero(c.hero).stateLevel = LEVEL::SUPER;
        // Stops here if the starting roster changes, since the checks below would then test the
        // wrong case.
        ASSERT_EQ(ShopFixture::hero(c.hero).isLocked, c.locked);
        game.press("CharButton" + std::to_string(c.hero));

        EXPECT_EQ(ShopFixture::roster().posChar, c.hero);
        EXPECT_EQ(ShopFixture::roster().currentChar, ShopFixture::roster().listChar.charList[c.hero]);
        ASSERT_TRUE(game.shown("avatarChoosen"));
        EXPECT_EQ(ShopFixture::shop().avatarChoosen->sprite, ShopFixture::fullPortrait(c.hero, c.portrait));
        EXPECT_EQ(game.shown("unlockBtn"), c.locked);
        EXPECT_EQ(game.shown("priceImg"), c.locked);
        EXPECT_EQ(game.shown("statBtn"), !c.locked);
        EXPECT_EQ(game.shown("skillBtn"), !c.locked);
        if (c.locked) {
            EXPECT_EQ(ShopFixture::shop().priceTxt->text, "800");
        }
    }
}

// The cost is the price truncated to whole coins; one coin short shows the alert and changes nothing, in
// memory or in the store.
TEST(ShopUnlock, CostsThePriceInWholeCoinsOrShowsTheAlert) {
    // `label` is the price as written and `coins` the balance. A price of 99.9 is shown as "99.9"
    // but costs 99, so 99 coins are enough and 98 are not.
    struct Case { const char* what; float price; int coins; const char* label; bool unlocks; };
    for (const Case c : {Case{"exactly the price", 800, 800, "800", true},
                         Case{"one coin short", 800, 799, "800", false},
                         Case{"99.9 costs 99", 99.9f, 99, "99.9", true},
                         Case{"99.9 with 98", 99.9f, 98, "99.9", false}}) {
        SCOPED_TRACE(c.what);
        ShopFixture game;
        ShopFixture::hero(3).price = c.price;
        ShopFixture::setCoins(c.coins);
        const std::string rosterBefore = game.stored("Key_Char");
        // Kept only to compare addresses. The unlock replaces the records, so this pointer must
        // not be read through afterwards.
        const game::Character* recordBefore = &ShopFixture::hero(3);

        game.press("CharButton3");
        EXPECT_EQ(ShopFixture::shop().priceTxt->text, c.label);
        game.press("unlockBtn");

        if (!c.unlocks) {
            EXPECT_TRUE(game.shown("alertPnl"));
            EXPECT_TRUE(ShopFixture::hero(3).isLocked);
            EXPECT_EQ(ShopFixture::wallet().Coins(), c.coins);
            EXPECT_EQ(game.store.getInt("VARNO_COINS"), c.coins);
            // Comparing the whole stored text also catches a change to another hero or field.
            EXPECT_EQ(game.stored("Key_Char"), rosterBefore);
            EXPECT_TRUE(game.shown("unlockBtn"));
            EXPECT_FALSE(game.shown("gotPnl"));
            continue;
        }
        EXPECT_FALSE(game.shown("alertPnl"));
        // Both unlocking cases start with exactly the cost, 800 - 800 and 99 - 99, so the balance
        // ends at 0.
        EXPECT_EQ(ShopFixture::wallet().Coins(), 0);
        EXPECT_EQ(game.store.getInt("VARNO_COINS"), 0);
        EXPECT_EQ(ShopFixture::shop().coinTxt->text, "0");
        EXPECT_FALSE(storedRoster(game).charList.at(3)->isLocked);
        // Code that holds a reference to a hero across an unlock would be left with the old
        // record; fetch it again by index, as the next line does.
        EXPECT_NE(&ShopFixture::hero(3), recordBefore) << "the roster is read back as fresh records";
        EXPECT_FALSE(ShopFixture::hero(3).isLocked);
        EXPECT_EQ(ShopFixture::shop().DataText, game.stored("Key_Char"));

        // Looked up after the unlock, to check that the board button already follows the new
        // record.
        const game::CharButton& button = game.boardButton(3);
        EXPECT_FALSE(button.isLocked);
        EXPECT_EQ(button.avatar->color, Color::white());
        EXPECT_FALSE(button.lock_Img->object().activeSelf());
        EXPECT_TRUE(game.shown("statBtn"));
        EXPECT_TRUE(game.shown("skillBtn"));
        EXPECT_FALSE(game.shown("unlockBtn"));
        EXPECT_FALSE(game.shown("priceImg"));
        EXPECT_TRUE(game.shown("gotPnl"));
        EXPECT_TRUE(game.audio.played("hero3_unlock"));
    }
}

// The unlock panel stays up for its time in game seconds: longer in real time while the game runs slowed.
TEST(ShopUnlock, PanelStaysForItsGameSeconds) {
    ShopFixture game;
    ShopFixture::setCoins(400);
    engine::Time::setTimeScale(0.5f);
    game.press("CharButton1");
    game.press("unlockBtn");
    // At half speed a game second takes two real ones, so a panel time of 2 would last 2 / 0.5 = 4
    // real seconds. The checks fall 0.1 before and 0.1 after that moment.
    const float realSeconds = ShopFixture::shop().timeShowGotPnl / 0.5f;
    game.seconds(realSeconds - 0.1);
    EXPECT_TRUE(game.shown("gotPnl"));
    game.seconds(0.2);
    EXPECT_FALSE(game.shown("gotPnl"));
    EXPECT_FALSE(ShopFixture::hero(1).isLocked);
}

// One press makes one trade: 45 diamonds would pay for two, but only 20 are taken, leaving 25.
// With 19 nothing changes, and unlike a refused unlock no alert appears.
TEST(ShopTrade, TwentyDiamondsBuyTwoHundredCoinsWhenThereAreTwenty) {
    struct Case { int diamonds; int diamondsAfter; int coinsGained; };
    for (const Case c : {Case{45, 25, 200}, Case{19, 19, 0}}) {
        SCOPED_TRACE(c.diamonds);
        ShopFixture game;
        ShopFixture::setDiamonds(c.diamonds);
        // Read before the press, so the test depends on the gain and not on the starting balance.
        const int coins = ShopFixture::wallet().Coins();
        game.press("CheckCoinForTrade");
        EXPECT_EQ(ShopFixture::wallet().Diamons(), c.diamondsAfter);
        EXPECT_EQ(ShopFixture::wallet().Coins(), coins + c.coinsGained);
        EXPECT_EQ(ShopFixture::shop().diamondTxt->text, std::to_string(c.diamondsAfter));
        EXPECT_EQ(ShopFixture::shop().coinTxt->text, std::to_string(coins + c.coinsGained));
        EXPECT_FALSE(game.shown("alertPnl"));
    }
}

// The watch-video button asks the ad service; a video watched to the end shows its coins on the label.
TEST(ShopVideo, WatchedVideoPaysIntoTheBalanceLabel) {
    ShopFixture game;
    const int coins = ShopFixture::wallet().Coins();
    game.press("WatchVideoReward");
    // Must hold before the answer is given: there has to be exactly one waiting show to answer.
    ASSERT_EQ(game.ads.video.shows.size(), 1u);
    game.ads.video.answer(engine::ads::ShowResult::Finished);
    // Lets the game run on after the answer before the label is read.
    game.frames();
    EXPECT_EQ(ShopFixture::shop().coinTxt->text, std::to_string(coins + 100));
}

// The back key closes the innermost popup first, then the panel under it, then leaves the shop.
TEST(ShopNavigation, BackKeyClosesPopupsInnermostFirstThenLeaves) {
    ShopFixture game;
    // With no coins the health upgrade is refused, which opens the alert on top of the upgrade
    // panel and gives two layers to close.
    ShopFixture::setCoins(0);
    game.press("CharButton0");
    game.press("statBtn");
    game.press("UpgradeHealthBtnCicked");
    ASSERT_TRUE(game.shown("alertPnl"));

    auto back = [&] {
        // Asked again on each press, because the button that Escape stands for changes as popups
        // close.
        engine::ui::Button* button = engine::sdl::KeyMap::target(game.runtime, "Escape");
        // A failure here leaves only the lambda, so the press is skipped but the checks after the
        // call still run.
        ASSERT_TRUE(button);
        button->press();
        game.frames();
    };
    back();
    EXPECT_FALSE(game.shown("alertPnl"));
    EXPECT_TRUE(game.shown("statUpgradePnl"));
    back();
    EXPECT_FALSE(game.shown("statUpgradePnl"));
    EXPECT_EQ(game.runtime.sceneName(), "Shop1");
    // With no popup left, the same key now changes the scene.
    back();
    EXPECT_EQ(game.runtime.sceneName(), "Menu");
}
