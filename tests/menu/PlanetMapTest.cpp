/*
 * Follows the way from the planet carousel through the stage list to the stage popup, checking
 * texts, pictures, locks and positions at each step. StageController holds the current planet and
 * stage, the map manager holds the planet objects and stage entries, and UIManager shows the
 * result. Progress is prepared by storeProgress, which runs and saves a menu on a store; a second
 * fixture on the same store then starts with it. Tests without a store of their own see a fresh
 * install, in which later planets and stages are locked.
 */
#include "MenuFixture.h"

#include "ads/AdmobSetting.h"
#include "menu/StageManager.h"
#include "menu/UIManager.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/CharacterData.h"
#include "state/GroupButton.h"
#include "state/SpriteManager.h"
#include "state/StageButton.h"
#include "state/StageController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

// A launch whose stored progress has these stage states on planet 0 (and planet 0 itself unlocked).
void storeProgress(engine::PreferenceStore& store, std::vector<State> planet0, int unlockedPlanets = 1) {
    // A complete first launch on the store. It ends when the function returns, so the caller's own
    // fixture is the next launch and loads what was saved here.
    MenuFixture first(&store);
    StageController& stages = MenuFixture::stages();
    auto& planets = stages.listDataPlanet.listDataPlanet;
    // States are copied by position with no check, so the list must not be longer than the number
    // of stages on planet 0.
    for (std::size_t i = 0; i < planet0.size(); ++i) planets[0].listMap[i].state = planet0[i];
    // Starts at 1 because planet 0 is taken as unlocked. With unlockedPlanets at 2 only planet 1
    // is opened, together with its first stage, so that there is something to play on it.
    for (int p = 1; p < unlockedPlanets; ++p) {
        planets[static_cast<std::size_t>(p)].state = State::UNLOCKED;
        planets[static_cast<std::size_t>(p)].listMap[0].state = State::UNLOCKED;
    }
    // Until this call the changes exist only in memory and the next fixture would not see them.
    stages.SaveDataPlayer();
}

// The lookup is used unchecked, so call it only while the stage list has been built and the id
// exists.
StageButton& stageButton(const MenuFixture& game, int id) {
    return *game.runtime.find("StageButton" + std::to_string(id))->get<StageButton>();
}

// An image that is not there counts as not showing, so callers need no null check of their own.
bool showing(const engine::Ref<engine::ui::Image>& image) { return image && image->object().activeSelf(); }

// Goes through at(), so a wrong planet number throws instead of reading outside the list.
engine::Vec3 planetAt(int planet) {
    return MenuFixture::planets().listPlanetBtn.at(static_cast<std::size_t>(planet))->transform().position();
}

}  // namespace

TEST(PlanetMap, CarouselShowsTheShareOfCompletedStages) {
    struct Case {
        const char* what;
        std::vector<State> stages;
        const char* shown;
        float fill;
    };
    // Only completed stages count, not merely open ones: one completed and one unlocked out of
    // three gives 1/3, shown as 33.33334%. The text runs to 100, the expected fill only to 1.
    for (const Case& c : {Case{"none", {State::UNLOCKED, State::LOCKED, State::LOCKED}, "0%", 0},
                          Case{"one of three, one more open", {State::COMPLETED, State::UNLOCKED, State::LOCKED},
                               "33.33334%", 1.0f / 3},
                          Case{"all", {State::COMPLETED, State::COMPLETED, State::COMPLETED}, "100%", 1}}) {
        SCOPED_TRACE(c.what);
        engine::MemoryPreferenceStore store;
        storeProgress(store, c.stages);
        MenuFixture game(&store);
        game.press("PlayBtnClicked");
        const UIManager& menu = MenuFixture::menu();
        EXPECT_EQ(menu.percentTxt->text, c.shown);
        EXPECT_EQ(menu.numUniversalTxt->text, "Universal 1");
        EXPECT_EQ(menu.percentComplete->maxValue(), 100);
        EXPECT_FLOAT_EQ(menu.percentComplete->normalizedValue(), c.fill);
        // The bar's picture is checked apart from its value, since a correct value with a stale
        // fill would still look wrong to the player.
        EXPECT_FLOAT_EQ(game.runtime.find("percentComplete")->child("Fill")->get<engine::ui::Image>()->fillAmount(),
                        c.fill);
    }
}

// The arrows step through the planets one by one and stop at either end; the planet objects move with them.
TEST(PlanetMap, SlidesStopAtTheEndsAndTheArrowsShowWhereTheyLead) {
    MenuFixture game;
    UIManager& menu = MenuFixture::menu();
    StageController& stages = MenuFixture::stages();
    // Taken from the layout, so the test keeps working when planets are added. It needs at least
    // three of them, because last - 2 is used as an index below.
    const int last = static_cast<int>(MenuFixture::planets().listLoadStage.listPlanet.size()) - 1;
    game.press("PlayBtnClicked");
    EXPECT_TRUE(game.shown("btnRight"));
    EXPECT_FALSE(game.shown("btnLeft"));
    // The slide is named after the way the planets move, not the way the player goes: SlideRight
    // brings in the previous planet and SlideLeft the next one. It is called directly because the
    // arrow that leads there is hidden at this end.
    menu.SlideRight();
    EXPECT_EQ(stages.currentPlanet, 0) << "no planet before the first";
    EXPECT_EQ(planetAt(0), (engine::Vec3{0, 0, 0}));

    for (int i = 0; i < last; ++i) game.press("btnRight");
    EXPECT_EQ(stages.currentPlanet, last);
    EXPECT_EQ(menu.numUniversalTxt->text, "Universal " + std::to_string(last + 1));
    EXPECT_EQ(menu.spr->sprite, SpriteManager::Instance()->planet[static_cast<std::size_t>(last)]);
    EXPECT_FALSE(game.shown("btnRight"));
    EXPECT_TRUE(game.shown("btnLeft"));
    // Planets do not line up at growing distances. All that come before the current one share the
    // place -side and all that come after share +side, which is why planet 0 and planet last - 1
    // have the same position here.
    const float side = MenuFixture::planets().recPosX;
    EXPECT_EQ(planetAt(last), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(planetAt(0), (engine::Vec3{-side, 0, 0}));
    EXPECT_EQ(planetAt(last - 1), (engine::Vec3{-side, 0, 0}));
    menu.SlideLeft();
    EXPECT_EQ(stages.currentPlanet, last) << "no planet after the last";
    // Since the planets on one side lie on top of each other, only the nearest is drawn. The
    // renderer is switched off rather than the object, so the position can still be read.
    const auto drawn = [](int planet) {
        const auto& earth = MenuFixture::planets().listPlanetBtn.at(static_cast<std::size_t>(planet));
        return earth->get<engine::SpriteRenderer>()->enabled;
    };
    EXPECT_TRUE(drawn(last - 1)) << "the planet beside is the one before";
    EXPECT_FALSE(drawn(last - 2)) << "the ones behind it are covered";

    for (int i = 0; i < last; ++i) game.press("btnLeft");
    EXPECT_EQ(stages.currentPlanet, 0);
    EXPECT_FALSE(game.shown("btnLeft"));
    EXPECT_TRUE(game.shown("btnRight"));
    EXPECT_EQ(planetAt(0), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(planetAt(1), (engine::Vec3{side, 0, 0}));
    EXPECT_TRUE(drawn(1));
    // The same rule on the other side: planets 1 and 2 both wait at +side, and only 1 is drawn.
    EXPECT_FALSE(drawn(2));
}

TEST(PlanetMap, LockedPlanetIsDarkAndCannotBeSelected) {
    engine::MemoryPreferenceStore store;
    // Opens planets 0 and 1, which makes planet 2 the first locked one.
    storeProgress(store, {State::COMPLETED, State::COMPLETED, State::COMPLETED}, 2);
    MenuFixture game(&store);
    const auto tint = [](int planet) {
        const auto& earth = MenuFixture::planets().listPlanetBtn.at(static_cast<std::size_t>(planet));
        return earth->get<engine::SpriteRenderer>()->color;
    };
    EXPECT_EQ(tint(1), engine::Color::white());
    EXPECT_EQ(tint(2), (engine::Color{0.094f, 0.094f, 0.094f, 1}));
    game.press("PlayBtnClicked");
    game.press("btnRight");
    EXPECT_TRUE(game.shown("selectBtn"));
    // A locked planet can be looked at but not entered: the slide to planet 2 works and only the
    // select button goes away. Sliding back to planet 1 has to bring it back.
    game.press("btnRight");
    EXPECT_FALSE(game.shown("selectBtn"));
    game.press("btnLeft");
    EXPECT_TRUE(game.shown("selectBtn"));
}

// Leaving the carousel after a slide and coming back shows the first planet as it is: in the middle, with its
// select button even when the planet left was locked.
TEST(PlanetMap, CarouselReopensLaidOutForTheFirstPlanet) {
    MenuFixture game;
    game.press("PlayBtnClicked");
    // Two slides put planet 2 in the middle and hide the select button. Reopening has to undo the
    // index, the positions and the button together, or the screen would mix two planets.
    game.press("btnRight");
    game.press("btnRight");
    EXPECT_FALSE(game.shown("selectBtn"));
    game.press("BackBtnClicked");
    game.press("PlayBtnClicked");
    EXPECT_EQ(MenuFixture::stages().currentPlanet, 0);
    EXPECT_EQ(planetAt(0), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(planetAt(2), (engine::Vec3{MenuFixture::planets().recPosX, 0, 0}));
    EXPECT_TRUE(game.shown("selectBtn"));
    EXPECT_FALSE(game.shown("btnLeft"));
}

TEST(PlanetMap, StageEntriesFollowTheFourTemplatesById) {
    MenuFixture game;
    StageController& stages = MenuFixture::stages();
    // Set directly instead of sliding there, since the select button is not offered on a locked
    // planet. Index 5 is shown as "Universal 6".
    stages.currentPlanet = 5;
    MenuFixture::menu().ShowMapUI();
    game.frames();
    EXPECT_EQ(MenuFixture::menu().numPlanetTxt->text, "Universal 6");
    const auto& entries = MenuFixture::planets().listGroupStageBtn;
    // Stops the test on a wrong count, because the comparisons below rely on six entries.
    ASSERT_EQ(entries.size(), 6u);
    std::vector<std::string> pictures;
    for (const auto& entry : entries) pictures.push_back(entry->get<engine::ui::Image>()->sprite.name());
    // The first four stages use templates 0 to 3 in order. After that templates 2 and 3 take
    // turns, so stage 4 gets 2 and stage 5 gets 3.
    EXPECT_EQ(pictures, (std::vector<std::string>{"ui/stagepath/0", "ui/stagepath/1", "ui/stagepath/2",
                                                  "ui/stagepath/3", "ui/stagepath/2", "ui/stagepath/3"}));
    // Side by side, left to right in stage order; the path on to the next stage ends at the last one.
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1]->transform().position().x, entries[i]->transform().position().x);
    // With six entries the trail is on for 0 to 4 and off for 5, which has no stage to lead to.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const engine::SceneObject* trail = entries[i]->child("Trail");
        ASSERT_NE(trail, nullptr);
        EXPECT_EQ(trail->activeSelf(), i + 1 < entries.size()) << "stage " << i;
    }
}

// Locked stages cannot be tapped; a locked last stage shows its boss instead of the lock.
TEST(PlanetMap, StageButtonsShowNumbersLocksAndTheBoss) {
    struct Case {
        const char* what;
        std::vector<State> progress;
    };
    // In the first case stage 1 is locked and shows the lock, while stage 2 is locked and last and
    // shows the boss. In the second case nothing is locked, so neither picture may appear.
    for (const Case& c : {Case{"first stage open", {State::UNLOCKED, State::LOCKED, State::LOCKED}},
                          Case{"last stage open", {State::COMPLETED, State::COMPLETED, State::UNLOCKED}}}) {
        SCOPED_TRACE(c.what);
        engine::MemoryPreferenceStore store;
        storeProgress(store, c.progress);
        MenuFixture game(&store);
        game.press("PlayBtnClicked");
        game.press("selectBtn");
        const SpriteManager& sprites = *SpriteManager::Instance();
        for (int id = 0; id < 3; ++id) {
            SCOPED_TRACE("stage " + std::to_string(id));
            const StageButton& b = stageButton(game, id);
            const bool locked = c.progress[static_cast<std::size_t>(id)] == State::LOCKED;
            const bool last = id == 2;
            EXPECT_EQ(b.object().get<engine::ui::Button>()->interactable, !locked);
            EXPECT_EQ(showing(b.lockImg), locked && !last);
            EXPECT_EQ(showing(b.bossImg), locked && last);
            EXPECT_EQ(b.numStageTxt->object().activeSelf(), !locked);
            // The number is filled in even while a locked stage hides it. Texts count from 1 and
            // ids from 0.
            EXPECT_EQ(b.numStageTxt->text, std::to_string(id + 1));
            EXPECT_EQ(b.lockImg->sprite, sprites.lockImg);
            // The planet's list has one picture for ordinary stages at 0 and one for the last
            // stage at 1, whether it is locked or not.
            EXPECT_EQ(b.object().get<engine::ui::Image>()->sprite, sprites.stage[0].listSprite[last ? 1 : 0]);
        }
    }
    // A fresh install, where stage 1 is still locked.
    MenuFixture game;
    game.press("PlayBtnClicked");
    game.press("selectBtn");
    // Clicks through the layout itself because the refusal is the result wanted here. The popup
    // check after the next frame makes sure that nothing was opened all the same.
    EXPECT_EQ(engine::ui::UiLayout::clickByName(game.runtime, "StageButton1"),
              engine::ui::UiLayout::ClickResult::NotInteractable);
    game.frames();
    EXPECT_FALSE(game.shown("popupMapInfo"));
}

TEST(PlanetMap, ReopenedStageListHasOneButtonPerStage) {
    MenuFixture game;
    game.press("PlayBtnClicked");
    game.press("selectBtn");
    // Shows the list twice more while it is already open, and later closes and reopens it. That
    // makes four openings, each of which has to replace the entries rather than add to them.
    MenuFixture::menu().ShowMapUI();
    MenuFixture::menu().ShowMapUI();
    game.frames();
    game.press("BackBtnMapClicked");
    game.press("selectBtn");
    for (int id = 0; id < 3; ++id) EXPECT_EQ(game.count("StageButton" + std::to_string(id)), 1) << id;
    EXPECT_EQ(game.count("StageEntry"), 3);
    // The manager's own list is checked as well as the scene, since references left over from an
    // earlier opening would not show up in the object count.
    EXPECT_EQ(MenuFixture::planets().listStageBtn.size(), 3u);
}

// A tap on a stage chooses it and its planet's boss, and the popup shows the stage.
TEST(PlanetMap, StagePopupShowsTheChosenStage) {
    engine::MemoryPreferenceStore store;
    // All three stages can be tapped, but only stage 0 is completed. Planet 1 is open too,
    // although the slides below only pass over it.
    storeProgress(store, {State::COMPLETED, State::UNLOCKED, State::UNLOCKED}, 2);
    MenuFixture game(&store);
    StageController& stages = MenuFixture::stages();
    const UIManager& menu = MenuFixture::menu();
    const SpriteManager& sprites = *SpriteManager::Instance();
    game.press("PlayBtnClicked");
    // Going right and then left returns to planet 0 by sliding, so the stages and the boss have to
    // belong to the planet now in the middle, not to the one visited in between.
    game.press("btnRight");
    game.press("btnLeft");
    game.press("selectBtn");

    struct Case {
        int stage;
        bool boss;
        engine::Color stars;
    };
    // Stars are white for the completed stage 0 and black for stages that are merely open. The
    // boss picture belongs to stage 2 alone, the last one.
    for (const Case c : {Case{0, false, engine::Color::white()}, Case{1, false, engine::Color::black()},
                         Case{2, true, engine::Color::black()}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        game.press("StageButton" + std::to_string(c.stage));
        EXPECT_TRUE(game.shown("popupMapInfo"));
        EXPECT_EQ(stages.currentStage, c.stage);
        const auto& layout = MenuFixture::content()->data.layout;
        EXPECT_EQ(stages.stageNow, layout.listPlanet[0].listStage[static_cast<std::size_t>(c.stage)]);
        // The boss goes with the planet and not with the stage, so all three taps have to choose
        // listBoss[0].
        EXPECT_EQ(CharacterData::Instance()->currentBoss, CharacterData::Instance()->dataBoss.listBoss[0]);
        EXPECT_EQ(menu.numMapTxt->text, "Stage " + std::to_string(c.stage + 1));
        EXPECT_EQ(showing(menu.bossMapInfoImg), c.boss);
        if (c.boss) {
            EXPECT_EQ(menu.bossMapInfoImg->sprite, sprites.boss[0]);
        }
        EXPECT_EQ(menu.bgMapInfoImg->sprite, sprites.mainBG[0].listSprite[static_cast<std::size_t>(c.stage)]);
        // Guards the loop below, which would pass without checking anything if the list were
        // empty.
        ASSERT_EQ(menu.starsListInfo.size(), 3u);
        for (const auto& star : menu.starsListInfo) EXPECT_EQ(star->color, c.stars);
        game.press("Close");
        EXPECT_FALSE(game.shown("popupMapInfo"));
    }
}

// The menu can start on the stage list of a later planet; going back from there shows that planet.
TEST(PlanetMap, BackFromTheStageListShowsItsPlanetOnTheCarousel) {
    engine::MemoryPreferenceStore store;
    storeProgress(store, {State::COMPLETED, State::COMPLETED, State::COMPLETED}, 2);
    MenuFixture game(&store);
    // Both values are set after the fixture's own start and act on the next load. A stage request
    // keeps the current planet, so the list opens for planet 1.
    MenuFixture::stages().currentPlanet = 1;
    MenuFixture::stages().isChooseStage = true;
    game.load("Menu");
    // The carousel has not been open in this menu run, so the back button has to lay it out for
    // planet 1 and not just uncover it.
    EXPECT_FALSE(game.shown("stageUI"));
    game.press("BackBtnMapClicked");
    const UIManager& menu = MenuFixture::menu();
    EXPECT_TRUE(game.shown("stageUI"));
    EXPECT_FALSE(game.shown("mapUI"));
    EXPECT_EQ(menu.numUniversalTxt->text, "Universal 2");
    // The completed stages belong to planet 0. On planet 1 only the first stage is open and none
    // is done, hence 0%.
    EXPECT_EQ(menu.percentTxt->text, "0%");
    EXPECT_EQ(planetAt(1), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(game.shown("btnLeft"));
    EXPECT_TRUE(game.shown("selectBtn"));
}

// Back from a battle the banner may still be up: the carousel takes it down.
TEST(PlanetMap, OpeningTheCarouselHidesTheBanner) {
    MenuFixture game;
    // Has to come before the request, so that the load is answered with an ad and there is a
    // banner to show.
    game.ads.answerEveryLoad(engine::ads::LoadAnswer::filled());
    AdmobSetting::instance->RequestBanner();
    AdmobSetting::instance->showBanner();
    game.frames();
    auto* banner = game.ads.mobile.lastBanner();
    ASSERT_NE(banner, nullptr);
    // Makes sure the banner is up before the carousel opens; otherwise the last check would pass
    // without anything having been hidden.
    ASSERT_TRUE(banner->visible());
    game.press("PlayBtnClicked");
    EXPECT_FALSE(banner->visible());
}
