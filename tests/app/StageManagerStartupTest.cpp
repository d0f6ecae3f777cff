/*
 * Checks what the menu's start-up does to the preference store: seeding it from the scene, reading
 * it back untouched, setting a played game aside and merging a new roster version. A relaunch is
 * played as a second MenuFixture over the same MemoryPreferenceStore, with the first one in an
 * inner block so that it is gone before the second begins. The Instance() singletons hold the live
 * state, which is compared with the store and with MenuFixture::content(), the scene's own data.
 * The last test runs the whole App twice on one folder instead.
 */
#include "MenuFixture.h"
#include "TempFolder.h"

#include "app/App.h"
#include "menu/StageManager.h"
#include "platform/json/Json.h"
#include "state/CharacterData.h"
#include "state/StageController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

using namespace game;

namespace {

// A document that cannot be parsed fails the test with its key and the parser's error, but does
// not stop it: the caller then compares an empty Root instead of reading an optional that holds
// nothing.
template <class Root>
Root stored(const engine::PreferenceStore& store, std::string_view key) {
    auto read = engine::json::read<Root>(store.getString(key));
    EXPECT_TRUE(read.value) << key << ": " << read.error;
    return read.value.value_or(Root{});
}

// Records are compared by content through their handles, so two rosters made of separate objects
// can still match. The order of the records counts, and the size check comes first because the
// loop indexes both lists.
bool sameRoster(const ListChar& a, const ListChar& b) {
    if (a.version != b.version || a.charList.size() != b.charList.size()) return false;
    for (std::size_t i = 0; i < a.charList.size(); ++i)
        if (!(*a.charList[i] == *b.charList[i])) return false;
    return true;
}

}  // namespace

TEST(MenuStartUp, FirstLaunchSeedsTheStoreFromTheSceneAndReadsItBack) {
    MenuFixture game(nullptr, false);
    game.runtime.startScene("Menu");
    // Taken before the first frame, while the scene's own record is still the selected one; the
    // check on fresh records below compares handles, not contents.
    const CharacterRef selectedBefore = CharacterData::Instance()->currentChar;
    game.frames();

    const auto& data = MenuFixture::content()->data;
    EXPECT_EQ(StageManager::Instance()->isFirst, 1);
    // The default of -1 is none of the expected values, so a key that was never written fails here
    // as well. The key must be spelled exactly as the store has it.
    EXPECT_EQ(game.store.getInt("IsFirt", -1), 1);
    EXPECT_EQ(game.store.getInt("Key_Health", -1), 2);
    EXPECT_EQ(game.store.getInt("Key_Mana", -1), 2);
    EXPECT_EQ(StageController::Instance()->numDauDo, 2);
    EXPECT_EQ(stored<ListDataPlanet>(game.store, "Key_Player"), data.progress);
    EXPECT_TRUE(sameRoster(stored<ListChar>(game.store, "Key_Char"), data.roster));
    EXPECT_EQ(stored<ListBoss>(game.store, "Key_Boss"), data.bosses);

    const CharacterData& characters = *CharacterData::Instance();
    EXPECT_TRUE(sameRoster(characters.listChar, data.roster));
    EXPECT_NE(characters.listChar.charList.at(0), selectedBefore) << "the roster in use is made of fresh records";
    EXPECT_EQ(characters.dataBoss, data.bosses);
    EXPECT_EQ(StageController::Instance()->listDataPlanet, data.progress);
}

// A later launch with the same roster version writes nothing and plays on with what the player has.
TEST(MenuStartUp, LaterLaunchReadsTheStoredStateAndWritesNothing) {
    // Declared outside the block so that it outlives the first fixture and carries its data into
    // the second.
    engine::MemoryPreferenceStore store;
    {
        MenuFixture first(&store);
        CharacterData& characters = *CharacterData::Instance();
        characters.listChar.charList[1]->isLocked = false;
        characters.listChar.charList[0]->health += 50;
        characters.SaveDataBase();
        StageController::Instance()->UnlockNextStageOnList(0, 0);
    }
    // Snapshot of the whole store between the launches; anything the second start-up adds, drops
    // or rewrites shows up against it.
    const auto before = store.entries();
    const std::string progress = store.getString("Key_Player");

    MenuFixture later(&store);
    EXPECT_EQ(StageManager::Instance()->isFirst, 1);
    const auto after = store.entries();
    // Fatal on purpose: the loop below indexes both lists by the same i and would run past the end
    // of the shorter one.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
    }
    const CharacterData& characters = *CharacterData::Instance();
    EXPECT_FALSE(characters.listChar.charList[1]->isLocked);
    // This also shows that the player's edit stayed out of the scene's data: had the 50 been added
    // to the scene's record too, the expected value would be 50 too high.
    EXPECT_EQ(characters.listChar.charList[0]->health, MenuFixture::content()->data.roster.charList[0]->health + 50);
    EXPECT_EQ(engine::json::write(StageController::Instance()->listDataPlanet), progress);
}

// A first-launch marker that reads as 0 over a played game (0 itself, a text, a real) still seeds the store,
// but every document it writes over is kept aside first, and the log says so.
TEST(MenuStartUp, ABadFirstLaunchMarkerKeepsThePlayedGameAside) {
    struct Case {
        const char* what;
        std::function<void(engine::PreferenceStore&)> mark;
    };
    for (const Case& c : {Case{"0", [](engine::PreferenceStore& s) { s.setInt("IsFirt", 0); }},
                          Case{"a text", [](engine::PreferenceStore& s) { s.setString("IsFirt", "1"); }},
                          Case{"a real", [](engine::PreferenceStore& s) { s.setFloat("IsFirt", 1.0f); }}}) {
        SCOPED_TRACE(c.what);
        engine::MemoryPreferenceStore store;
        {
            MenuFixture first(&store);
            CharacterData::Instance()->listChar.charList[1]->isLocked = false;
            CharacterData::Instance()->SaveDataBase();
            StageController::Instance()->UnlockNextStageOnList(0, 0);
        }
        // These texts must be taken before the second launch, which writes the scene's documents
        // over the same keys.
        const std::string roster = store.getString("Key_Char"), progress = store.getString("Key_Player");
        const std::string bosses = store.getString("Key_Boss");
        // The marker is spoiled between the launches, so the first one seeds the store normally
        // and only the second meets the bad value.
        c.mark(store);

        MenuFixture later(&store);
        EXPECT_EQ(store.getInt("IsFirt", -1), 1);
        EXPECT_TRUE(CharacterData::Instance()->listChar.charList[1]->isLocked) << "the first-launch rule holds";
        // The copy goes under the same key with ".unreadable" added, and must equal the old text
        // exactly, although that text was a valid document.
        EXPECT_EQ(store.getString("Key_Char.unreadable"), roster);
        EXPECT_EQ(store.getString("Key_Player.unreadable"), progress);
        EXPECT_EQ(store.getString("Key_Boss.unreadable"), bosses);
        EXPECT_TRUE(later.runtime.log().contains("stored document \"Key_Char\" is replaced by the scene's"));
    }
}

TEST(MenuStartUp, NewRosterVersionIsMergedBeforeTheRosterIsRead) {
    engine::MemoryPreferenceStore store;
    {
        MenuFixture first(&store);
        CharacterData& characters = *CharacterData::Instance();
        // Makes the stored version one less than the scene's, so that the next launch finds a
        // difference to merge.
        characters.listChar.version -= 1;
        // A price that differs from the scene's, so it is plain which side the merge took it from.
        characters.listChar.charList[0]->price = 12345;
        characters.SaveDataBase();
    }
    MenuFixture later(&store);
    const auto& scene = MenuFixture::content()->data.roster;
    const ListChar merged = stored<ListChar>(store, "Key_Char");
    EXPECT_EQ(merged.version, scene.version);
    EXPECT_EQ(merged.charList[0]->price, scene.charList[0]->price);
    // The store alone would not prove the order: if the roster were read before the merge, the
    // store would be right while the roster in use still had 12345.
    EXPECT_EQ(CharacterData::Instance()->listChar.charList[0]->price, scene.charList[0]->price);
}

TEST(MenuStartUp, LaterVisitInTheRunReadsTheDocumentsAgainAndWritesNothing) {
    MenuFixture game;
    StageController& stages = *StageController::Instance();
    const ListDataPlanet kept = stages.listDataPlanet;
    // Changes memory alone, so the reload has to drop it. The stages reference is used again after
    // the load, which relies on the controller outliving the scene change.
    stages.listDataPlanet.listDataPlanet[0].state = State::COMPLETED;   // never stored
    const CharacterRef hero = CharacterData::Instance()->listChar.charList[0];
    const auto before = game.store.entries();

    game.load("Menu");
    EXPECT_EQ(stages.listDataPlanet, kept);
    EXPECT_NE(CharacterData::Instance()->listChar.charList[0], hero) << "fresh records";
    const auto after = game.store.entries();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
}

TEST(MenuStartUp, FirstLaunchMarkerIsCreatedWhenFirstReadAndCanBeSet) {
    MenuFixture game(nullptr, false);
    // Added by hand, without the Menu scene and without running a frame, so the calls below are
    // what is tested and not a whole start-up.
    StageManager& menu = game.runtime.createObject("StageManager").add<StageManager>();
    EXPECT_EQ(menu.CheckFirstKey(), 0);
    // Reading has a side effect: the 0 is now really stored, otherwise the default of -1 would
    // come back.
    EXPECT_EQ(game.store.getInt("IsFirt", -1), 0);
    menu.CheckFirstKey(1);
    EXPECT_EQ(menu.CheckFirstKey(), 1);
}

// The program itself on a fresh data folder: a short headless run, then the store dump.
TEST(MenuStartUp, FirstRunOfTheGameLeavesTheSeededStore) {
    const std::filesystem::path folder = fixture::freshFolder("menu_first_run");
    // The folder itself is removed too, so the program has to start without one.
    std::filesystem::remove_all(folder);
    // With play true it runs 5 frames; with false it dumps the store and returns the text. Both
    // runs share the folder but no memory, so the dump shows what the first run left on disk.
    auto run = [&](bool play) {
        app::AppOptions options;
        options.dataDir = folder;
        options.headless = true;
        options.seed = 3;
        if (play) options.frames = 5;
        options.dumpPrefs = !play;
        std::ostringstream out, err;
        EXPECT_EQ(app::App(std::move(options), out, err).run(), app::App::done) << err.str();
        return out.str();
    };
    run(true);
    // The dump's whole output has to be one JSON value, since any other text printed with it would
    // make the parse throw.
    const auto dumped = nlohmann::json::parse(run(false));
    EXPECT_EQ(dumped.at("IsFirt"), 1);
    EXPECT_EQ(dumped.at("Key_Health"), 2);
    EXPECT_EQ(dumped.at("Key_Mana"), 2);
    const auto& data = MenuFixture::content()->data;
    // The documents sit in the dump as strings that hold JSON themselves, so they are compared as
    // text with what the writer makes of the scene's data.
    EXPECT_EQ(dumped.at("Key_Player").get<std::string>(), engine::json::write(data.progress));
    EXPECT_EQ(dumped.at("Key_Boss").get<std::string>(), engine::json::write(data.bosses));
    EXPECT_EQ(dumped.at("Key_Char").get<std::string>(), engine::json::write(data.roster));
}
