/*
 * Works the hero selection by button presses and direct menu calls, then checks that the shared
 * character data and the widgets of the menu agree. The choice is held twice, as an index and as a
 * hero, and both live in CharacterData, which the menu and the tests share. So the fixture has to
 * exist before locks, forms or the choice are changed, and those changes have to be in place
 * before the menu call that reads them.
 */
#include "MenuFixture.h"

#include "menu/UIManager.h"
#include "state/CharacterData.h"
#include "state/SpriteManager.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

using namespace game;

namespace {

// Only these heroes of the roster are unlocked.
void unlockOnly(std::initializer_list<int> heroes) {
    auto& roster = CharacterData::Instance()->listChar.charList;
    // Locking the whole roster first makes the given list the complete set of unlocked heroes,
    // whatever the fixture started with. The indices are not checked, so they must lie within the
    // roster.
    for (const auto& hero : roster) hero->isLocked = true;
    for (const int hero : heroes) roster[static_cast<std::size_t>(hero)]->isLocked = false;
}

// Keeps the index and the hero in step, since menu code may read either one. It redraws nothing: a
// test has to press or call something afterwards for the widgets to follow.
void select(int hero) {
    CharacterData& characters = *CharacterData::Instance();
    characters.posChar = hero;
    characters.currentChar = characters.listChar.charList[static_cast<std::size_t>(hero)];
}

}  // namespace

TEST(HeroSelection, OpensOnTheLastUnlockedHeroInItsCurrentForm) {
    MenuFixture game;
    // Hero 2 is chosen below although 3 is unlocked as well, so ending on 3 proves that opening
    // the selection makes its own choice instead of keeping the old one.
    unlockOnly({0, 2, 3});
    CharacterData& characters = *CharacterData::Instance();
    characters.listChar.charList[3]->stateLevel = LEVEL::CHAMP;
    select(2);
    game.press("PlayBtnClicked");
    game.press("selectBtn");
    game.press("StageButton0");
    game.press("LoadPopUpChoose");

    EXPECT_TRUE(game.shown("choosePlayerUI"));
    EXPECT_TRUE(game.shown("popupMapInfo")) << "the hero selection hides nothing";
    EXPECT_EQ(characters.posChar, 3);
    EXPECT_EQ(characters.currentChar, characters.listChar.charList[3]);
    const UIManager& menu = MenuFixture::menu();
    EXPECT_EQ(menu.namePlayerTxt->text, characters.listChar.charList[3]->name);
    // The first index is the hero, the second its form: CHAMP goes with picture 1, while the arrow
    // test leaves the form alone and expects picture 0.
    EXPECT_EQ(menu.playerAvatar->sprite, SpriteManager::Instance()->avatarFullPlayer[3].listSprite[1]);

    game.press("Close");
    EXPECT_FALSE(game.shown("choosePlayerUI"));
    EXPECT_TRUE(game.shown("popupMapInfo")) << "closing goes back to the stage";
}

// The arrows step through the unlocked heroes only, wrapping round at both ends.
TEST(HeroSelection, ArrowsStepThroughTheUnlockedHeroesAndWrap) {
    struct Case {
        const char* what;
        std::initializer_list<int> unlocked;
        const char* arrow;
        int from, to;
    };
    // With 1, 4 and 7 unlocked, right from 1 has to pass 2 and 3 to reach 4, and right from 7
    // starts over at 1. With one hero unlocked, a step has to come back to where it began.
    for (const Case& c : {Case{"left from the first", {1, 4, 7}, "ChangePlayerLeft", 1, 7},
                          Case{"right from the last", {1, 4, 7}, "ChangePlayerRight", 7, 1},
                          Case{"right skips the locked", {1, 4, 7}, "ChangePlayerRight", 1, 4},
                          Case{"a single hero, left", {6}, "ChangePlayerLeft", 6, 6},
                          Case{"a single hero, right", {6}, "ChangePlayerRight", 6, 6}}) {
        SCOPED_TRACE(c.what);
        MenuFixture game;
        unlockOnly(c.unlocked);
        // The popup is opened before the starting hero is set, because opening it picks the last
        // unlocked hero and would overwrite the choice.
        MenuFixture::menu().LoadPopUpChoose();
        select(c.from);
        game.press(c.arrow);
        const CharacterData& characters = *CharacterData::Instance();
        const auto to = static_cast<std::size_t>(c.to);
        EXPECT_EQ(characters.posChar, c.to);
        EXPECT_EQ(characters.currentChar, characters.listChar.charList[to]);
        EXPECT_EQ(MenuFixture::menu().namePlayerTxt->text, characters.listChar.charList[to]->name);
        EXPECT_EQ(MenuFixture::menu().playerAvatar->sprite,
                  SpriteManager::Instance()->avatarFullPlayer[to].listSprite[0]);
    }
}

// Both ki pictures show the same flames, chosen by the hero and its form; -1 hides them.
TEST(HeroSelection, KiPicturesFollowTheHeroAndItsForm) {
    // Rows are heroes, columns are forms, and a value is an index into kiPlayer. Hero 4 in form 2
    // gives 6, so both pictures must show sprites[6]; hero 0 in form 0 gives -1, so both must be
    // off.
    constexpr std::array<std::array<int, 3>, 10> ki{{{-1, 0, 0},
                                                     {-1, 0, 0},
                                                     {-1, 0, 3},
                                                     {-1, 1, 3},
                                                     {1, 2, 6},
                                                     {1, 2, 6},
                                                     {-1, 0, 3},
                                                     {-1, 0, 3},
                                                     {-1, 0, 1},
                                                     {-1, 0, 1}}};
    MenuFixture game;
    const UIManager& menu = MenuFixture::menu();
    const auto& sprites = SpriteManager::Instance()->kiPlayer;
    for (int hero = 0; hero < 10; ++hero) {
        for (int form = 0; form < 3; ++form) {
            SCOPED_TRACE("hero " + std::to_string(hero) + " form " + std::to_string(form));
            CharacterData::Instance()->listChar.charList[static_cast<std::size_t>(hero)]->stateLevel =
                static_cast<LEVEL>(form);
            select(hero);
            MenuFixture::menu().ChangKiFollowPlayer();
            const int expected = ki[static_cast<std::size_t>(hero)][static_cast<std::size_t>(form)];
            for (const auto* picture : {&menu.underKi, &menu.frontKi}) {
                // Visibility is checked for each combination, the sprite only when one is
                // expected: -1 cannot be used as an index, and what a hidden picture holds does
                // not matter.
                EXPECT_EQ((*picture)->object().activeSelf(), expected >= 0);
                if (expected >= 0) {
                    EXPECT_EQ((*picture)->sprite, sprites[static_cast<std::size_t>(expected)]);
                }
            }
        }
    }
}

// A hero past the table, in a higher form: the pictures show, with the flames they had.
TEST(HeroSelection, KiPicturesOfAHeroPastTheTableKeepTheirFlames) {
    MenuFixture game;
    CharacterData& characters = *CharacterData::Instance();
    characters.listChar.charList[3]->stateLevel = LEVEL::SUPER;
    select(3);
    UIManager& menu = MenuFixture::menu();
    menu.ChangKiFollowPlayer();
    const engine::Sprite shown = menu.frontKi->sprite;
    // Switched off by hand, so finding it on again can only be the work of the second call.
    menu.underKi->object().setActive(false);
    // Only the index moves. The current hero is still number 3 in its SUPER form, which makes this
    // a higher form at index 10, one past the ten rows 0 to 9.
    characters.posChar = 10;
    menu.ChangKiFollowPlayer();
    EXPECT_TRUE(menu.underKi->object().activeSelf());
    EXPECT_EQ(menu.underKi->sprite, shown);
    EXPECT_EQ(menu.frontKi->sprite, shown);
}

// Back from a lost battle the hero selection stands alone; closing it leads to the start screen.
TEST(HeroSelection, ClosedWithNothingUnderItLeadsToTheStartScreen) {
    MenuFixture game;
    // The fixture has already started the menu, so the flag takes effect only with the load that
    // follows.
    MenuFixture::stages().isChoosePlayer = true;
    game.load("Menu");
    EXPECT_TRUE(game.shown("choosePlayerUI"));
    EXPECT_FALSE(game.shown("startUI"));
    game.press("Close");
    EXPECT_FALSE(game.shown("choosePlayerUI"));
    EXPECT_TRUE(game.shown("startUI"));
}
