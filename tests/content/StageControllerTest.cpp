/*
 * Drives the stage controller through the menu fixture's scenes, store, log and clock. A win first
 * updates the table of planet and stage states, which is stored as JSON, and then moves the
 * current planet and stage on and starts the wait for the win panel. The other tests cover the
 * bean stocks, the layout document and stored text that cannot be read.
 */
#include "MenuFixture.h"

#include "audio/SoundManager.h"
#include "platform/json/Json.h"
#include "state/StageController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

// The states of one planet's stages, in order.
std::vector<State> stagesOf(const StageController& stages, int planet) {
    // A planet outside the list makes at() throw, which fails the test instead of reading past the
    // end.
    std::vector<State> out;
    for (const Map& map : stages.listDataPlanet.listDataPlanet.at(planet).listMap) out.push_back(map.state);
    return out;
}

State planetState(const StageController& stages, int planet) {
    return stages.listDataPlanet.listDataPlanet.at(planet).state;
}

ListDataPlanet storedProgress(const MenuFixture& game) {
    // Goes through the stored text rather than the controller, so it shows what a later start
    // would read. Unreadable text fails the test with the parser's error and gives an empty list,
    // so the caller's comparison can still run.
    auto read = engine::json::read<ListDataPlanet>(game.store.getString("Key_Player"));
    EXPECT_TRUE(read.value) << read.error;
    return read.value.value_or(ListDataPlanet{});
}

// Wins a stage the way the battle does.
void win(StageController& stages, int planet, int stage) {
    // GoNextStage takes no arguments and works from the current planet and stage, so both are set
    // before it is called.
    stages.currentPlanet = planet;
    stages.currentStage = stage;
    stages.UnlockNextStageOnList(planet, stage);
    stages.GoNextStage();
}

// One-letter names let the expected states below read like a table, one letter per stage.
constexpr State L = State::LOCKED, U = State::UNLOCKED, C = State::COMPLETED;

}  // namespace

// The scene's progress opens planet 0 with its stage 0; planet 0 has three stages and planet 1 four.
TEST(StageProgress, WinsFollowTheStateTablesAndAreStoredAfterEach) {
    MenuFixture game;
    StageController& stages = MenuFixture::stages();
    ASSERT_EQ(stagesOf(stages, 0), (std::vector<State>{U, L, L}));
    ASSERT_EQ(stagesOf(stages, 1), (std::vector<State>{L, L, L, L}));

    stages.UnlockNextStageOnList(0, 0);
    EXPECT_EQ(stagesOf(stages, 0), (std::vector<State>{C, U, L}));
    EXPECT_EQ(storedProgress(game), stages.listDataPlanet);
    // COMPLETED is written as 2 and UNLOCKED as 1, so renumbering the enum would change the
    // meaning of progress already stored.
    EXPECT_NE(game.store.getString("Key_Player").find(R"({"id":0,"state":2},{"id":1,"state":1})"), std::string::npos)
        << "states are stored as integers";

    // Winning stage 1 gives C, C, U; winning stage 0 again then sets stage 1 from C back to U and
    // leaves stage 2 alone.
    stages.UnlockNextStageOnList(0, 1);
    stages.UnlockNextStageOnList(0, 0);
    EXPECT_EQ(stagesOf(stages, 0), (std::vector<State>{C, U, U})) << "replaying stage 0 reopens stage 1";

    // Winning the last stage completes the planet even though stage 1 is only unlocked at this
    // point, and opens planet 1 with its first stage.
    stages.UnlockNextStageOnList(0, 2);
    EXPECT_EQ(stagesOf(stages, 0), (std::vector<State>{C, U, C}));
    EXPECT_EQ(planetState(stages, 0), C);
    EXPECT_EQ(planetState(stages, 1), U);
    EXPECT_EQ(stagesOf(stages, 1), (std::vector<State>{U, L, L, L}));

    // Planet 1 won through: replaying planet 0's last stage sets it and its first stage back to UNLOCKED.
    for (int stage = 0; stage < 4; ++stage) stages.UnlockNextStageOnList(1, stage);
    ASSERT_EQ(planetState(stages, 1), C);
    stages.UnlockNextStageOnList(0, 2);
    // The planet and its first stage drop from C to U, while stages 1 to 3 keep their C.
    EXPECT_EQ(planetState(stages, 1), U);
    EXPECT_EQ(stagesOf(stages, 1), (std::vector<State>{U, C, C, C}));
    EXPECT_EQ(storedProgress(game), stages.listDataPlanet);

    // The stored text is overwritten first, so the last comparison can only hold if the calls
    // below wrote the progress again. Planet 0 has no stage 7, and there is no planet 9.
    const ListDataPlanet before = stages.listDataPlanet;
    game.store.setString("Key_Player", "");
    stages.UnlockNextStageOnList(0, 7);
    stages.UnlockNextStageOnList(9, 0);
    EXPECT_EQ(stages.listDataPlanet, before) << "ids that match nothing change nothing";
    EXPECT_EQ(storedProgress(game), before) << "but the progress is still stored";
}

TEST(StageProgress, WonBattleShowsItsWinPanelThreeSecondsLater) {
    // One win and what must follow it: the stage won on planet 0, the line logged, and the
    // position and choose-planet flag afterwards.
    struct Case { const char* what; int stage; const char* line; int planetAfter; int stageAfter; bool choosePlanet; };
    // An ordinary win leaves the current position at planet 0, stage 0. Stage 2 is the last of
    // planet 0, so winning it moves the position to planet 1, stage 0 and sets isChoosePlanet.
    for (const Case c : {Case{"ordinary stage", 0, "Here", 0, 0, false},
                         Case{"the planet's last stage", 2, "Go in here", 1, 0, true}}) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, so that the log count of 1 belongs to this win alone.
        MenuFixture game;
        game.load("PlayTest");
        StageController& stages = MenuFixture::stages();
        auto battle = GamePlayUIMananger::Instance();
        ASSERT_TRUE(battle);

        win(stages, 0, c.stage);
        EXPECT_EQ(game.log().count(c.line), 1);
        EXPECT_TRUE(GamePlayUIMananger::callSpawn) << "the spawners stop at once";
        EXPECT_EQ(stages.currentPlanet, c.planetAfter);
        EXPECT_EQ(stages.currentStage, c.stageAfter);
        EXPECT_EQ(stages.isChoosePlanet, c.choosePlanet);

        // The two steps bracket the wait: still closed at 2.9 seconds, open at 3.0.
        game.seconds(2.9);
        EXPECT_FALSE(battle->winPanel->activeSelf());
        game.seconds(0.1);
        EXPECT_TRUE(battle->winPanel->activeSelf());
        EXPECT_EQ(game.runtime.sceneName(), "PlayTest") << "no scene is loaded";
    }
}

TEST(StageProgress, WinPanelNeverOpensOnceItsBattleIsGone) {
    MenuFixture game;
    game.load("PlayTest");
    win(MenuFixture::stages(), 0, 0);
    game.seconds(1);
    game.load("Menu");
    game.load("PlayTest");   // another battle, started before the first one's wait is over
    auto next = GamePlayUIMananger::Instance();
    ASSERT_TRUE(next);
    // Two seconds of the first battle's wait were left, so three seconds take the clock past the
    // moment its panel was due.
    game.seconds(3);
    EXPECT_FALSE(next->winPanel->activeSelf());
    // The win set this static flag to true; it must be false again for the new battle, or its
    // spawners would stand still.
    EXPECT_FALSE(GamePlayUIMananger::callSpawn);
}

// There is no planet after the last one: the player stays on the stage just won, which keeps every battle
// and menu start inside the layout.
TEST(StageProgress, WinningTheLastPlanetKeepsThePlayerOnItsLastStage) {
    MenuFixture game;
    StageController& stages = MenuFixture::stages();
    // Taken from the layout, so the test follows the last planet and stage whatever their number.
    const int last = static_cast<int>(stages.listStage.listPlanet.size()) - 1;
    const int lastStage = static_cast<int>(stages.listStage.listPlanet[last].listStage.size()) - 1;
    game.load("PlayTest");

    // A copy to compare with, since a win on the last planet must leave the states of the planets
    // before it untouched.
    const ListDataPlanet before = stages.listDataPlanet;
    win(stages, last, lastStage);
    EXPECT_EQ(game.log().count("Go in here"), 1);
    EXPECT_EQ(planetState(stages, last), C);
    for (int planet = 0; planet < last; ++planet)
        EXPECT_EQ(stages.listDataPlanet.listDataPlanet[planet], before.listDataPlanet[planet]) << "planet " << planet;
    EXPECT_EQ(stages.currentPlanet, last);
    EXPECT_EQ(stages.currentStage, lastStage);
    EXPECT_TRUE(stages.isChoosePlanet);
    game.seconds(3);
    EXPECT_TRUE(GamePlayUIMananger::Instance()->winPanel->activeSelf());

    game.load("PlayTest");   // the win panel's replay
    // Wins again from the position the first win left behind, which works only because that
    // position still lies inside the layout.
    win(stages, stages.currentPlanet, stages.currentStage);
    EXPECT_EQ(game.log().count("Go in here"), 2);
    EXPECT_EQ(stages.currentPlanet, last);
    // The menu also starts from the kept position; an index past the layout would show up as an
    // exception in the log.
    game.load("Menu");
    game.seconds(1);
    EXPECT_EQ(game.log().count("exception"), 0);
}

TEST(StageProgress, PlanetOutsideTheLayoutStillEndsTheBattleAndIsReported) {
    MenuFixture game;
    game.load("PlayTest");
    StageController& stages = MenuFixture::stages();
    // Calls GoNextStage directly, without touching the state table. With 6 planets the valid
    // indices are 0 to 5, so 40 is reported and left as it is, and the panel still opens after
    // three seconds.
    stages.currentPlanet = 40;
    stages.GoNextStage();
    EXPECT_EQ(game.log().count("planet 40 is not one of the 6 planets"), 1);
    EXPECT_EQ(stages.currentPlanet, 40);
    game.seconds(3);
    EXPECT_TRUE(GamePlayUIMananger::Instance()->winPanel->activeSelf());
}

TEST(StageProgress, BeanStocksAreSeededStoredAndReadBack) {
    MenuFixture game;
    StageController& stages = MenuFixture::stages();
    // Values other than 2, so the stored numbers are seen to be the starting stock and not these
    // fields.
    stages.numDauDo = 5;
    stages.numDauXanh = 7;
    stages.LoadInFirstTime();
    EXPECT_EQ(game.store.getInt("Key_Health"), 2);
    EXPECT_EQ(game.store.getInt("Key_Mana"), 2);

    game.store.setInt("Key_Health", 4);
    // Text under a key that is read as an integer: the stock becomes 0 and the text is kept under
    // the key with ".unreadable" added.
    game.store.setString("Key_Mana", "plenty");
    stages.ReadDauData();
    EXPECT_EQ(stages.numDauDo, 4);
    EXPECT_EQ(stages.numDauXanh, 0) << "a value of another kind reads as missing";
    EXPECT_EQ(game.store.getString("Key_Mana.unreadable"), "plenty");
}

TEST(StageProgress, LayoutDocumentWritesLogsAndReadsBack) {
    MenuFixture game;
    StageController& stages = MenuFixture::stages();
    const ListLoadStage scene = stages.listStage;
    stages.SaveAllPlanetInfo();
    EXPECT_EQ(game.store.getString("Planet"), stages.textSave);
    EXPECT_TRUE(game.log().contains(stages.textSave));

    // Cuts the layout down to planet 1 alone, so that the load below has something to restore.
    stages.GetListFrom(ListLoadStage{{scene.listPlanet[1]}});
    ASSERT_EQ(stages.listStage.listPlanet.size(), 1u);
    EXPECT_EQ(stages.listStage.listPlanet[0], scene.listPlanet[1]);
    stages.LoadAllListPlanet();
    EXPECT_EQ(stages.listStage, scene);

    // Valid JSON, but its only planet has id 3 and no stages. The layout is changed again before
    // loading, so equality with the scene's proves the fall-back took place.
    game.store.setString("Planet", R"({"listPlanet":[{"id":3,"listStage":[]}]})");
    stages.GetListFrom(ListLoadStage{{scene.listPlanet[1]}});
    stages.LoadAllListPlanet();
    EXPECT_EQ(stages.listStage, scene) << "a layout the game cannot index falls back to the scene's";
    EXPECT_TRUE(game.store.hasKey("Planet.unreadable"));
}

TEST(StageProgress, UnreadableProgressIsKeptAsideAndTheScenesIsUsed) {
    // The first text breaks off in the middle of the JSON; the second parses but has a single
    // planet without stages.
    for (const char* text : {"{\"listDataPlanet\":[", R"({"listDataPlanet":[{"id":0,"state":1,"listMap":[]}]})"}) {
        SCOPED_TRACE(text);
        MenuFixture game;
        StageController& stages = MenuFixture::stages();
        const ListDataPlanet scene = stages.listDataPlanet;
        // Moves the live progress away from the scene's, so that the comparison after reading
        // shows it was really put back.
        stages.UnlockNextStageOnList(0, 0);
        game.store.setString("Key_Player", text);
        stages.ReadDataPlayer();
        EXPECT_EQ(stages.listDataPlanet, scene);
        EXPECT_EQ(game.store.getString("Key_Player.unreadable"), text);
        EXPECT_EQ(game.store.getString("Key_Player"), text) << "the stored text is left as it is";
    }
}

TEST(StageProgress, LoadSceenPlayStopsTheMusicAndStartsTheBattle) {
    MenuFixture game;
    auto sound = Varno::SoundManager::Instance();
    ASSERT_TRUE(sound);
    // Music has to be playing first, or the stopped state would prove nothing.
    sound->PlayMusic(sound->background);
    MenuFixture::stages().LoadSceenPlay();
    EXPECT_EQ(sound->musicState, Varno::SoundManager::PlayingState::Stopped);
    // Frames are run before the scene's name is checked, so the test does not rely on the load
    // finishing inside the call.
    game.frames();
    EXPECT_EQ(game.runtime.sceneName(), "PlayTest");
}
