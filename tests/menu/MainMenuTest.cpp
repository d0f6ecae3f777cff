/*
 * Covers the main menu as a whole: which panel it opens on, the ways back out, the music volume
 * and its storage, the sound switches, the ways to other scenes and the notice about a damaged
 * save. Requests reach the menu as flags in StageController, which are read when the Menu scene
 * loads, so tests set them and then load it again. Tests about stored values pass their own
 * preference store to the fixture, which lets one store outlive several menu runs.
 */
#include "MenuFixture.h"

#include "audio/SoundManager.h"
#include "menu/SoundSwitch.h"
#include "menu/UIManager.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sdl/KeyMap.h"
#include "platform/ui/Button.h"
#include "state/StageController.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

using namespace game;

namespace {

// The order is part of the expected strings: a carousel with the stage list over it reads "stageUI
// mapUI", never the other way round.
constexpr std::array<const char*, 5> panels{"startUI", "settingUI", "stageUI", "mapUI", "choosePlayerUI"};

// The panels shown, in the order above.
std::string shownPanels(const MenuFixture& game) {
    std::string out;
    // Names are joined by single spaces, with none in front of the first. Comparing the whole
    // string also proves that the other listed panels are closed.
    for (const char* panel : panels)
        if (game.shown(panel)) out += std::string(out.empty() ? "" : " ") + panel;
    return out;
}

// Counts the reals written, so a test can tell a write of an equal value from none.
class CountingStore : public engine::MemoryPreferenceStore {
public:
    int realWrites = 0;
    // Counts first, then passes the value on, so the store still behaves like a normal one for the
    // menu that uses it.
    void setFloat(std::string_view key, float value) override {
        ++realWrites;
        MemoryPreferenceStore::setFloat(key, value);
    }
};

}  // namespace

// The battle asks for a panel through the flags; the menu opens it and clears only the flag it acted on.
TEST(MainMenu, StartUpOpensThePanelTheBattleAskedFor) {
    struct Case {
        const char* what;
        bool planet, stage, player;
        const char* shown;
    };
    for (const Case c : {Case{"no flag", false, false, false, "startUI"},
                         Case{"planet won", true, false, false, "stageUI"},
                         Case{"back to the stages", false, true, false, "mapUI"},
                         Case{"back to the heroes", false, false, true, "choosePlayerUI"}}) {
        SCOPED_TRACE(c.what);
        MenuFixture game;
        StageController& stages = MenuFixture::stages();
        // Planet 1 differs from the start value the carousel resets to, so the reset to 0 is
        // visible, and so is the stage list keeping the planet: index 1 reads "Universal 2".
        stages.currentPlanet = 1;
        stages.isChoosePlanet = c.planet;
        stages.isChooseStage = c.stage;
        stages.isChoosePlayer = c.player;
        game.load("Menu");
        EXPECT_EQ(shownPanels(game), c.shown);
        EXPECT_FALSE(stages.isChoosePlanet || stages.isChooseStage || stages.isChoosePlayer);
        if (c.planet) {
            EXPECT_EQ(stages.currentPlanet, 0) << "the carousel opens at the first planet";
        }
        if (c.stage) {
            EXPECT_EQ(MenuFixture::menu().numPlanetTxt->text, "Universal 2");
        }
        EXPECT_TRUE(game.audio.played("music_menu"));
    }
}

// The planet request goes before the stage request. The one not served stays raised and is served
// by the next load, so no request is lost.
TEST(MainMenu, TwoFlagsAreActedOnOneMenuStartAtATime) {
    MenuFixture game;
    StageController& stages = MenuFixture::stages();
    stages.isChoosePlanet = true;
    stages.isChooseStage = true;
    game.load("Menu");
    EXPECT_EQ(shownPanels(game), "stageUI");
    EXPECT_FALSE(stages.isChoosePlanet);
    EXPECT_TRUE(stages.isChooseStage);

    game.load("Menu");
    EXPECT_EQ(shownPanels(game), "mapUI");
    EXPECT_FALSE(stages.isChooseStage);
}

TEST(MainMenu, FreshInstallPlaysTheMusicAtFullVolume) {
    MenuFixture game;
    // The -1 is the fallback for an absent key, so reading 1 shows that the first start wrote the
    // volume itself.
    EXPECT_EQ(game.store.getFloat("Key_Sound", -1), 1.0f);
    EXPECT_EQ(MenuFixture::menu().musicSld->value(), 1.0f);
    EXPECT_EQ(MenuFixture::music().volume(), 1.0f);
    EXPECT_EQ(game.audio.playingClip(MenuFixture::music().id()), "music_menu");
}

// The volume follows the slider at once; only closing the settings keeps it for the next start.
TEST(MainMenu, MusicVolumeFollowsTheSliderAndIsKeptWhenTheSettingsClose) {
    // Declared outside the block so that it survives the first fixture. The second fixture then
    // stands for a later launch that finds what the first one saved.
    engine::MemoryPreferenceStore store;
    {
        MenuFixture game(&store);
        game.press("SettingBtn");
        MenuFixture::menu().musicSld->setValue(0.4f);   // a drag
        game.frames();
        EXPECT_FLOAT_EQ(MenuFixture::music().volume(), 0.4f);
        EXPECT_EQ(store.getFloat("Key_Sound", -1), 1.0f);
        // Loading the menu without closing the settings drops the dragged 0.4 and goes back to the
        // stored 1.
        game.load("Menu");
        EXPECT_EQ(MenuFixture::music().volume(), 1.0f) << "not saved: the next start has the stored volume";
        EXPECT_EQ(MenuFixture::menu().musicSld->value(), 1.0f);

        game.press("SettingBtn");
        game.press("MuteMusic");
        EXPECT_EQ(MenuFixture::music().volume(), 0.0f);
        EXPECT_EQ(store.getFloat("Key_Sound", -1), 1.0f) << "moving the slider stores nothing";
        // This press is the only step here that saves. Before it the volume is 0 while the store
        // still holds 1.
        game.press("HideSettingUI");
        EXPECT_FALSE(game.shown("settingUI"));
        EXPECT_EQ(store.getFloat("Key_Sound", -1), 0.0f);
    }
    MenuFixture later(&store);
    // A stored 0 is a valid volume and has to come back as silence, not be taken for a missing
    // value and replaced by 1.
    EXPECT_EQ(MenuFixture::music().volume(), 0.0f);
    EXPECT_EQ(MenuFixture::menu().musicSld->value(), 0.0f);
    later.press("SettingBtn");
    later.press("UnMuteMusic");
    EXPECT_EQ(MenuFixture::music().volume(), 1.0f);
}

TEST(MainMenu, WritingTheStoredMusicVolumeAgainWritesNothing) {
    CountingStore store;
    MenuFixture game(&store);
    UIManager& menu = MenuFixture::menu();
    // Start-up writes to the store too, so only the difference from this point on counts.
    const int before = store.realWrites;
    // The fresh install stored 1, so both setting it again and saving it must be recognised as no
    // change.
    menu.MusicValue(1.0f);
    menu.SaveMusicValue();
    EXPECT_EQ(store.realWrites, before);
    // A different value is written at once, and exactly once. The overload without an argument
    // reads it back.
    menu.MusicValue(0.25f);
    EXPECT_EQ(store.realWrites, before + 1);
    EXPECT_EQ(menu.MusicValue(), 0.25f);
}

// A volume the game cannot have written is kept aside, and the music plays at full volume.
TEST(MainMenu, StoredMusicVolumeThatIsNoVolumeIsReportedAndKept) {
    struct Case {
        const char* what;
        engine::PreferenceStore::Value stored;
    };
    // The range is 0 to 1. NaN needs its own case because it is neither below 0 nor above 1, so a
    // test for those two alone would let it pass. The integer 1 is refused for its type, although
    // its number would fit.
    for (const Case& c : {Case{"above 1", 7.5f}, Case{"below 0", -0.5f},
                          Case{"not a number", std::numeric_limits<float>::quiet_NaN()}, Case{"an integer", 1}}) {
        SCOPED_TRACE(c.what);
        engine::MemoryPreferenceStore store;
        store.set("Key_Sound", c.stored);
        MenuFixture game(&store);
        EXPECT_EQ(MenuFixture::music().volume(), 1.0f);
        EXPECT_EQ(MenuFixture::menu().musicSld->value(), 1.0f);
        // The key itself is usable again at full volume, while the rejected value moves to a
        // second key with the suffix ".unreadable".
        EXPECT_EQ(store.getFloat("Key_Sound", -1), 1.0f);
        EXPECT_TRUE(store.hasKey("Key_Sound.unreadable"));
        EXPECT_TRUE(game.log().contains("Key_Sound")) << "the log names the key";
    }
}

TEST(MainMenu, BackButtonClosesTheStageListThenTheCarousel) {
    MenuFixture game;
    UIManager& menu = MenuFixture::menu();
    // A back step with nothing open has to leave the start screen up, or the player would face an
    // empty menu.
    menu.BackBtnClicked();
    EXPECT_EQ(shownPanels(game), "startUI") << "with only the start screen shown nothing changes";

    game.press("PlayBtnClicked");
    game.press("selectBtn");
    EXPECT_EQ(shownPanels(game), "stageUI mapUI") << "the stage list opens over the carousel";
    menu.BackBtnClicked();
    EXPECT_EQ(shownPanels(game), "stageUI");
    game.press("BackBtnClicked");
    EXPECT_EQ(shownPanels(game), "startUI");
}

TEST(MainMenu, SwitchesToggleTheSoundAndTheMusicAndShowHowTheyStand) {
    MenuFixture game;
    game.press("SettingBtn");
    // Looks the switch up anew on each call, so it reads the current picture. The results are used
    // unchecked, so the name has to exist in the loaded scene and carry an Image.
    const auto look = [&](const char* name) {
        return game.runtime.find(name)->get<engine::ui::Image>()->sprite.name();
    };
    EXPECT_EQ(look("ToggleSound"), "ui/switch/on");
    EXPECT_EQ(look("ToggleMusic"), "ui/switch/on");

    game.press("ToggleSound");
    EXPECT_TRUE(Varno::SoundManager::Instance()->IsMuted());
    // The sound switch mutes the music source as well, whereas the music switch below stops the
    // clip from playing. That is why the two are checked in different ways.
    EXPECT_TRUE(MenuFixture::music().mute());
    EXPECT_EQ(look("ToggleSound"), "ui/switch/off");

    game.press("ToggleMusic");
    EXPECT_TRUE(Varno::SoundManager::Instance()->IsMusicOff());
    EXPECT_EQ(game.audio.playingClip(MenuFixture::music().id()), "") << "the menu music pauses";
    EXPECT_EQ(look("ToggleMusic"), "ui/switch/off");
    // Turning the music off must leave the sound switch as it was.
    EXPECT_EQ(look("ToggleSound"), "ui/switch/off");
}

TEST(MainMenu, ButtonsClickAndLeadToTheShopAndTheBattle) {
    {
        MenuFixture game;
        // Forgets what start-up played, so the click found below comes from this press.
        game.audio.clear();
        game.press("LoadShopSceen");
        EXPECT_EQ(game.runtime.sceneName(), "Shop1");
        EXPECT_TRUE(game.audio.played("click"));
    }
    // A second fixture, because the first one has left the menu for the shop.
    MenuFixture game;
    game.press("PlayBtnClicked");
    game.press("selectBtn");
    game.press("StageButton0");
    // Taken while the menu is still loaded, so the check after the scene change needs only the id
    // and not the menu's music object.
    const engine::AudioSourceId music = MenuFixture::music().id();
    game.press("LoadSceenPlay");
    EXPECT_EQ(game.runtime.sceneName(), "PlayTest");
    EXPECT_EQ(game.audio.playingClip(music), "") << "the music stops before the battle";
}

// The back key presses the innermost way back first, one step at a time, down to the start screen.
TEST(MainMenu, BackKeyStepsOutInnermostFirst) {
    MenuFixture game;
    // Presses whatever button the Escape key currently stands for and tells whether there was one.
    // With no target nothing is pressed, which is how both ends of this test show up as false.
    const auto back = [&] {
        engine::ui::Button* button = engine::sdl::KeyMap::target(game.runtime, "Escape");
        if (button) button->press();
        game.frames();
        return button != nullptr;
    };
    EXPECT_FALSE(back()) << "the consent question has no way back: it is answered";
    game.press("Personalizedads");
    game.press("TutorialBtn");
    ASSERT_TRUE(back());
    EXPECT_FALSE(game.shown("tutorial"));
    game.press("SettingBtn");
    ASSERT_TRUE(back());
    EXPECT_EQ(shownPanels(game), "startUI");

    game.press("PlayBtnClicked");
    game.press("selectBtn");
    game.press("StageButton0");
    // Now four layers are open: carousel, stage list, stage popup and hero selection. Each needs
    // its own back step, so four follow.
    game.press("LoadPopUpChoose");
    EXPECT_EQ(shownPanels(game), "stageUI mapUI choosePlayerUI");
    ASSERT_TRUE(back());
    EXPECT_EQ(shownPanels(game), "stageUI mapUI");
    // The stage popup is not among the listed panels, so shownPanels reads the same with it open
    // or closed and it has to be checked by itself.
    EXPECT_TRUE(game.shown("popupMapInfo"));
    ASSERT_TRUE(back());
    EXPECT_FALSE(game.shown("popupMapInfo"));
    ASSERT_TRUE(back());
    EXPECT_EQ(shownPanels(game), "stageUI");
    ASSERT_TRUE(back());
    EXPECT_EQ(shownPanels(game), "startUI");
    EXPECT_FALSE(back()) << "nothing further back than the start screen";
}

// A saved record that had to be set aside is told on screen, once: not again on the next menu of the run,
// where the same record is read and found kept already.
TEST(MainMenu, ASetAsideSavedGameIsToldOnceOnScreen) {
    engine::MemoryPreferenceStore store;
    { MenuFixture first(&store); }
    // The text breaks off inside the hero list, so it cannot be parsed. It is stored before the
    // next fixture, whose start reads it.
    store.setString("Key_Char", "{\"version\":1,\"charList\":[");
    MenuFixture game(&store);
    ASSERT_TRUE(game.shown("savedGameNotice"));
    const std::string told = UIManager::Instance()->savedGameNoticeTxt->text;
    EXPECT_NE(told.find("your heroes"), std::string::npos) << told;
    // Reached through its own dialog, because other popups have a button named "Close" too and a
    // press by name could mean one of those.
    engine::SceneObject* close = game.runtime.find("savedGameNotice")->child("Dialog/Close");
    ASSERT_TRUE(close && close->get<engine::ui::Button>());
    close->get<engine::ui::Button>()->press();
    game.frames();
    EXPECT_FALSE(game.shown("savedGameNotice"));
    game.load("Menu");
    EXPECT_FALSE(game.shown("savedGameNotice")) << "told once";
    // The damaged text is kept unchanged under the second key, so setting it aside loses nothing.
    EXPECT_EQ(store.getString("Key_Char.unreadable"), "{\"version\":1,\"charList\":[");
}
