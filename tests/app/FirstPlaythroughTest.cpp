#include "TempFolder.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "battle/AutoPlayer.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "platform/engine/Runtime.h"
#include "platform/json/Json.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/CharacterData.h"
#include "state/Records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

using game::State;

namespace {

constexpr double battleSecondsAtMost = 300;

// The game as it ships, headless: every scene, the store on disk, the simulated ad network that closes its
// ads by itself, one fixed 1/60 s frame after another.
struct ShippedGame {
    std::unique_ptr<app::Game> game;
    std::unique_ptr<app::FrameLoop> loop;

    explicit ShippedGame(const std::filesystem::path& folder) {
        app::GameSetup setup;
        setup.store = store(folder);
        setup.headless = true;
        setup.seed = 11;
        game = std::make_unique<app::Game>(std::move(setup));
        EXPECT_EQ(game->startError(), "");
        loop = std::make_unique<app::FrameLoop>(game->runtime(), engine::sdl::ShellConfig{.headless = true});
        loop->setOverlay(engine::sdl::AdOverlay::hooks(game->ads()));
        std::string error;
        EXPECT_TRUE(loop->open(error)) << error;
    }

    static std::unique_ptr<engine::PreferenceStore> store(const std::filesystem::path& folder) {
        return engine::SqlitePreferenceStore::open(folder / "prefs.sqlite3",
                                                   [](std::string_view m) { ADD_FAILURE() << m; });
    }

    // Runs the lines as a script of the game, the way `lanestrike --script` does.
    void play(std::string_view lines) {
        const app::Script::Result script = app::Script::parse(lines, "the player's steps");
        ASSERT_TRUE(script.ok()) << script.error;
        const app::ScriptRunner::Outcome outcome = app::ScriptRunner(*loop).run(script.script);
        EXPECT_EQ(outcome.end, app::ScriptRunner::Outcome::End::Finished) << outcome.message;
    }

    // A battle lasts as long as it lasts: frames until the button comes up.
    bool until(std::string_view button) {
        const auto frames = static_cast<int>(battleSecondsAtMost * 60);
        for (int i = 0; i < frames; ++i) {
            loop->frame();
            for (engine::SceneObject* o : game->runtime().sceneObjects())
                if (o->name == button && o->activeInHierarchy() && o->get<engine::ui::Button>()) return true;
        }
        return false;
    }

    // The built-in player takes over the battle just loaded.
    void autoplay() { game->runtime().createObject("AutoPlayer").add<game::AutoPlayer>(); }
};

std::filesystem::path freshFolder(std::string_view name) { return fixture::freshFolder(name); }

}  // namespace

// A new player's first battle: launch, the consent question, play, planet 1, stage 1, a hero, the fight,
// won by the built-in player, and back to the stage list with stage 2 open; the progress is on disk.
TEST(FirstPlaythrough, WinningTheFirstStageOpensTheSecond) {
    const std::filesystem::path folder = freshFolder("menu_first_playthrough");
    {
        ShippedGame shipped(folder);
        shipped.play(R"(
scene Menu
click Personalizedads
click PlayBtnClicked
click selectBtn
click StageButton0
click LoadPopUpChoose
click LoadSceenPlay
scene PlayTest
)");
        shipped.autoplay();
        ASSERT_TRUE(shipped.until("LoadStageChoose")) << "the battle was not won";
        shipped.play(R"(
click LoadStageChoose
scene Menu
frames 1
)");
        engine::Runtime& runtime = shipped.game->runtime();
        ASSERT_NE(runtime.find("mapUI"), nullptr) << "back on the stage list";
        EXPECT_EQ(runtime.find("stageUI"), nullptr);
        EXPECT_TRUE(runtime.find("StageButton1")->get<engine::ui::Button>()->interactable) << "stage 2 is open";
        EXPECT_FALSE(runtime.find("StageButton2")->get<engine::ui::Button>()->interactable);
    }
    const auto stored = ShippedGame::store(folder);
    ASSERT_NE(stored, nullptr);
    const auto progress = engine::json::read<game::ListDataPlanet>(stored->getString("Key_Player"));
    ASSERT_TRUE(progress.value) << progress.error;
    const auto& planet = progress.value->listDataPlanet.at(0);
    EXPECT_EQ(planet.listMap.at(0).state, State::COMPLETED);
    EXPECT_EQ(planet.listMap.at(1).state, State::UNLOCKED);
    EXPECT_EQ(planet.listMap.at(2).state, State::LOCKED);
}

// The whole first planet, stage after stage, boss included: its last win leads to the carousel, where the next
// planet can now be chosen.
TEST(FirstPlaythrough, WinningAPlanetOpensTheNextOnTheCarousel) {
    const std::filesystem::path folder = freshFolder("menu_first_planet");
    ShippedGame shipped(folder);
    shipped.play("click Personalizedads\nclick PlayBtnClicked\nclick selectBtn\n");
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage + 1));
        shipped.play("click StageButton" + std::to_string(stage) + "\nclick LoadSceenPlay\nscene PlayTest\n");
        shipped.autoplay();
        ASSERT_TRUE(shipped.until("LoadStageChoose")) << "the battle was not won";
        shipped.play("click LoadStageChoose\nscene Menu\nframes 1\n");
    }
    engine::Runtime& runtime = shipped.game->runtime();
    EXPECT_NE(runtime.find("stageUI"), nullptr) << "the carousel";
    EXPECT_EQ(runtime.find("mapUI"), nullptr);
    shipped.play("click btnRight\nclick selectBtn\nframes 1\n");
    EXPECT_TRUE(runtime.find("StageButton0")->get<engine::ui::Button>()->interactable) << "planet 2, stage 1";
}

// Beaten, the player goes to the heroes from the game-over panel.
TEST(FirstPlaythrough, LosingLeadsToTheHeroSelection) {
    const std::filesystem::path folder = freshFolder("menu_first_defeat");
    ShippedGame shipped(folder);
    shipped.play("click Personalizedads\nclick PlayBtnClicked\nclick selectBtn\nclick StageButton0\n"
                 "click LoadSceenPlay\nscene PlayTest\n");
    ASSERT_TRUE(shipped.until("CharShow")) << "the hero standing still was not beaten";
    shipped.play("click CharShow\nscene Menu\nframes 1\n");
    EXPECT_NE(shipped.game->runtime().find("choosePlayerUI"), nullptr);
    shipped.play("click ChangePlayerRight\nclick LoadSceenPlay\nscene PlayTest\n");
}

// The bean stocks seeded on the first launch come back from the disk on the next: the battle shows them, and
// both bean buttons work.
TEST(LaterLaunches, BattlesShowTheStoredBeanStocks) {
    const std::filesystem::path folder = freshFolder("menu_bean_stocks");
    {
        ShippedGame first(folder);
        first.play("scene Menu\nclick Personalizedads\n");
    }
    ShippedGame second(folder);
    second.play("scene Menu\nclick PlayBtnClicked\nclick selectBtn\nclick StageButton0\nclick LoadSceenPlay\n"
                "scene PlayTest\nframes 1\n");
    const auto ui = game::GamePlayUIMananger::Instance();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->txtNumDo->text, "2");
    EXPECT_EQ(ui->txtNumXanh->text, "2");
    second.play("click DauDoClicked\nclick DauXanhClicked\n");
}

// A locked hero tapped on the shop's board is not the one that fights: the battle takes the last unlocked hero
// and says so.
TEST(LockedHeroes, ATappedLockedHeroDoesNotFight) {
    const std::filesystem::path folder = freshFolder("menu_locked_hero");
    ShippedGame shipped(folder);
    shipped.game->runtime().log().setCapture(true);
    shipped.play("scene Menu\nclick Personalizedads\nclick LoadShopSceen\nscene Shop1\nclick CharButton9\n"
                 "click LoadSceenMenu\nscene Menu\nclick PlayBtnClicked\nclick selectBtn\nclick StageButton0\n"
                 "click LoadSceenPlay\nscene PlayTest\nframes 1\n");
    const auto roster = game::CharacterData::Instance();
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->posChar, 0);
    EXPECT_FALSE(roster->currentChar->isLocked);
    ASSERT_TRUE(game::PlayerControl::Player);
    EXPECT_EQ(game::PlayerControl::Player->heart, roster->listChar.charList[0]->health);
    EXPECT_TRUE(shipped.game->runtime().log().contains("hero 9 is locked; the battle starts with hero 0"));
}
