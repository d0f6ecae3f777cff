#include "ShopFixture.h"

#include "platform/json/Json.h"
#include "state/Records.h"

#include <gtest/gtest.h>

#include <string>

using game::LEVEL;

namespace {

game::ListChar storedRoster(const ShopFixture& game) {
    auto read = engine::json::read<game::ListChar>(game.stored("Key_Char"));
    EXPECT_TRUE(read.value) << read.error;
    return read.value ? std::move(*read.value) : game::ListChar{};
}

// Selects the hero on the board and opens one of its upgrade panels.
void openPanel(ShopFixture& game, int hero, const char* button) {
    game.press("CharButton" + std::to_string(hero));
    game.press(button);
}

}  // namespace

// Health stops at its cap; at the cap a press charges nothing and changes nothing. Reaching the cap here also
// brings the hero's health and mana within 100 of their caps, so the hero takes its second form.
TEST(StatUpgrade, HealthStopsAtItsCapAndThePressAfterIsFree) {
    ShopFixture game;
    game::Character& hero = ShopFixture::hero(0);
    hero.health = 450;
    hero.addHealth = 100;
    hero.maxHealth = 500;
    hero.coinHealUp = 150;
    hero.mana = 150;
    hero.maxMana = 250;
    ShopFixture::setCoins(1000);
    openPanel(game, 0, "statBtn");
    EXPECT_EQ(ShopFixture::shop().coinHealTxt->text, "150");
    EXPECT_FLOAT_EQ(ShopFixture::shop().healImg->fillAmount(), 0.9f);

    game.press("UpgradeHealthBtnCicked");
    EXPECT_EQ(ShopFixture::hero(0).health, 500);
    EXPECT_EQ(ShopFixture::wallet().Coins(), 850);
    EXPECT_EQ(ShopFixture::shop().coinTxt->text, "850");
    EXPECT_FLOAT_EQ(ShopFixture::shop().healImg->fillAmount(), 1);
    EXPECT_EQ(storedRoster(game).charList.at(0)->health, 500);
    EXPECT_EQ(ShopFixture::hero(0).stateLevel, LEVEL::CHAMP);
    EXPECT_EQ(storedRoster(game).charList.at(0)->stateLevel, LEVEL::CHAMP);
    EXPECT_EQ(game.boardButton(0).avatar->sprite, ShopFixture::boardPortrait(0, 1));
    EXPECT_EQ(ShopFixture::shop().avatarStat->sprite, ShopFixture::fullPortrait(0, 1));

    const std::string stored = game.stored("Key_Char");
    game.press("UpgradeHealthBtnCicked");
    EXPECT_EQ(ShopFixture::hero(0).health, 500);
    EXPECT_EQ(ShopFixture::wallet().Coins(), 850);
    EXPECT_EQ(game.stored("Key_Char"), stored);
    EXPECT_FALSE(game.shown("alertPnl"));
}

// A price is compared with the balance as it is and charged in whole coins.
TEST(StatUpgrade, FractionalPriceNeedsTheWholePriceAndChargesTheWholeCoins) {
    struct Case { int coins; bool bought; int coinsAfter; };
    for (const Case c : {Case{99, false, 99}, Case{100, true, 1}}) {
        SCOPED_TRACE(c.coins);
        ShopFixture game;
        game::Character& hero = ShopFixture::hero(0);
        hero.coinManaUp = 99.9f;
        const float mana = hero.mana;
        ShopFixture::setCoins(c.coins);
        openPanel(game, 0, "statBtn");
        EXPECT_EQ(ShopFixture::shop().coinManaTxt->text, "99.9");
        const std::string stored = game.stored("Key_Char");
        game.press("UpgradeManaBtnCicked");
        EXPECT_EQ(game.shown("alertPnl"), !c.bought);
        EXPECT_EQ(ShopFixture::wallet().Coins(), c.coinsAfter);
        EXPECT_EQ(ShopFixture::hero(0).mana, c.bought ? mana + hero.addMana : mana);
        EXPECT_EQ(game.stored("Key_Char") != stored, c.bought);
    }
}

// Within 100 of the caps' sum (and more than 50 short) the hero is a champion; within 50 it reaches its third
// form; further away its level stays and the first portrait shows. Opening the panel runs the check.
TEST(StatUpgrade, FormFollowsHealthAndManaAgainstTheirCaps) {
    struct Case { float health; LEVEL level; int portrait; };
    for (const Case c : {Case{400, LEVEL::CHAMP, 1}, Case{450, LEVEL::SUPER, 2}, Case{390, LEVEL::NORMAL, 0}}) {
        SCOPED_TRACE(c.health);
        ShopFixture game;
        game::Character& hero = ShopFixture::hero(0);
        hero.maxHealth = 500;
        hero.maxMana = 300;
        hero.mana = 300;
        hero.health = c.health;
        hero.stateLevel = LEVEL::NORMAL;
        openPanel(game, 0, "statBtn");
        EXPECT_EQ(ShopFixture::hero(0).stateLevel, c.level);
        EXPECT_EQ(ShopFixture::shop().avatarStat->sprite, ShopFixture::fullPortrait(0, c.portrait));
        EXPECT_EQ(ShopFixture::shop().avatarChoosen->sprite, ShopFixture::fullPortrait(0, c.portrait));
    }
}

// A skill upgrade is charged below the cap only; either way the panel is refreshed and the roster is saved
// and read back. Too few coins show the alert and store nothing.
TEST(SkillUpgrade, BuysBelowTheCapAndAlwaysSavesAndReadsBack) {
    struct Case { const char* what; int level; int coins; int levelAfter; int coinsAfter; };
    for (const Case c : {Case{"below the cap", 3, 1000, 4, 960}, Case{"at the cap", 10, 1000, 10, 1000},
                         Case{"too few coins", 3, 39, 3, 39}}) {
        SCOPED_TRACE(c.what);
        ShopFixture game;
        game::Skill& skill = ShopFixture::hero(0).listSkill.at(0);
        ASSERT_EQ(skill.coinUpgrade, 40);
        skill.level = c.level;
        skill.maxLevel = 10;
        const int damage = skill.damage, step = skill.addDamage;
        ShopFixture::setCoins(c.coins);
        openPanel(game, 0, "skillBtn");
        const game::Character* before = &ShopFixture::hero(0);
        const std::string stored = game.stored("Key_Char");

        game.press("UpgradeSkill1");
        const bool refused = c.coins < 40;
        EXPECT_EQ(game.shown("alertPnl"), refused);
        EXPECT_EQ(ShopFixture::wallet().Coins(), c.coinsAfter);
        const game::Skill& after = ShopFixture::hero(0).listSkill.at(0);
        EXPECT_EQ(after.level, c.levelAfter);
        EXPECT_EQ(after.damage, damage + (c.levelAfter - c.level) * step);
        const game::SkillObject& row = ShopFixture::shop().listSkill.at(0);
        EXPECT_EQ(row.percentLevel->text, std::to_string(c.levelAfter) + "/10");
        EXPECT_EQ(row.damageTxt->text, std::to_string(after.damage));
        if (refused) {
            EXPECT_EQ(game.stored("Key_Char"), stored);
            EXPECT_EQ(&ShopFixture::hero(0), before);
            continue;
        }
        EXPECT_EQ(storedRoster(game).charList.at(0)->listSkill.at(0).level, c.levelAfter);
        EXPECT_NE(&ShopFixture::hero(0), before) << "read back as fresh records";
        EXPECT_EQ(ShopFixture::shop().coinTxt->text, std::to_string(c.coinsAfter));
    }
}

// Stepping from a four-skill hero to a three-skill one hides the fourth row, which keeps what it showed.
TEST(SkillUpgrade, ThreeSkillHeroHidesTheFourthRow) {
    ShopFixture game;
    ShopFixture::hero(1).isLocked = false;
    ASSERT_EQ(ShopFixture::hero(0).listSkill.size(), 4u);
    ASSERT_EQ(ShopFixture::hero(1).listSkill.size(), 3u);
    openPanel(game, 0, "skillBtn");
    ASSERT_TRUE(game.shown("lastSkillPnl"));
    const std::string fourth = ShopFixture::hero(0).listSkill[3].name;
    EXPECT_EQ(ShopFixture::shop().listSkill.at(3).nameTxt->text, fourth);

    game.press("NextPlayer");
    EXPECT_EQ(ShopFixture::roster().posChar, 1);
    EXPECT_EQ(ShopFixture::shop().namePlayer->text, ShopFixture::hero(1).name);
    EXPECT_EQ(ShopFixture::shop().listSkill.at(0).nameTxt->text, ShopFixture::hero(1).listSkill[0].name);
    EXPECT_FALSE(game.shown("lastSkillPnl"));
    EXPECT_EQ(ShopFixture::shop().listSkill.at(3).nameTxt->text, fourth);
    EXPECT_EQ(ShopFixture::shop().listSkill.at(0).skilImg->sprite,
              game::SpriteManager::Instance()->skillPlayer.at(1).listSprite.at(0));

    game.press("BackPlayer");
    EXPECT_EQ(ShopFixture::roster().posChar, 0);
    EXPECT_TRUE(game.shown("lastSkillPnl"));
}

// A bought skill level is in the store the menu reads at the next launch.
TEST(SkillUpgrade, SurvivesARestartOfTheGame) {
    engine::MemoryPreferenceStore store;
    int damage = 0;
    {
        ShopFixture first{&store};
        ShopFixture::setCoins(1000);
        damage = ShopFixture::hero(0).listSkill.at(1).damage + ShopFixture::hero(0).listSkill.at(1).addDamage;
        openPanel(first, 0, "skillBtn");
        first.press("UpgradeSkill2");
        first.close("upgradePnl");
        first.press("LoadSceenMenu");
        first.frames();
        ASSERT_EQ(first.runtime.sceneName(), "Menu");
    }
    ShopFixture second{&store, false};
    const game::Skill& skill = ShopFixture::hero(0).listSkill.at(1);
    EXPECT_EQ(skill.level, 1);
    EXPECT_EQ(skill.damage, damage);
    EXPECT_EQ(ShopFixture::wallet().Coins(), 1000 - 60);
}
