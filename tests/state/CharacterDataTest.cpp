/*
 * Checks how CharacterData steps between heroes, rates their form and skills, and moves the hero
 * roster and boss list to and from the preference store as JSON. Each test builds a RosterFixture,
 * which hands the service a scene roster, then changes the service's live records or places a
 * document in the store before calling the service. Rosters hold shared pointers, so deepCopy is
 * used where an edit to a stored document must not reach the live records. Results are judged by
 * the stored text, the live records and the log.
 */
#include "StateFixture.h"

#include "platform/json/Json.h"
#include "state/CharacterData.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace game;

namespace {

// Health and mana start below their caps (300 of 500, 100 of 200), so tests can raise them and
// still have a plausible record.
Character hero(int id, bool locked) {
    Character c;
    c.id = id;
    c.name = "hero" + std::to_string(id);
    c.isLocked = locked;
    c.health = 300;
    c.maxHealth = 500;
    c.mana = 100;
    c.maxMana = 200;
    c.listSkill = {Skill{0, "a", 40, 0, 10, 0, 10, 2}, Skill{1, "b", 60, 10, 10, 0, 20, 4},
                   Skill{2, "c", 90, 30, 10, 0, 40, 8}};
    return c;
}

// Ids run from 0 and equal list positions, which the service demands of a stored roster. Each hero
// is a separate new record, so two rosters built here never share one. With count 5 and unlocked
// {0, 3}, heroes 1, 2 and 4 are locked.
ListChar roster(int count, std::set<int> unlocked, float version = 1) {
    ListChar list{version, {}};
    for (int id = 0; id < count; ++id) list.charList.push_back(std::make_shared<Character>(hero(id, !unlocked.count(id))));
    return list;
}

// The scene roster is handed over in the constructor, so a test can call the service at once
// without running a frame. The default has locked heroes between the unlocked ones and at the end,
// which gives stepping both a gap and a wrap to cross.
struct RosterFixture : StateFixture {
    CharacterData& service;
    explicit RosterFixture(const ListChar& scene = roster(5, {0, 3}))
        : service(runtime.createObject("CharacterData").add<CharacterData>()) {
        service.useSceneData(scene, StateFixture::data().bosses);
    }
};

}  // namespace

TEST(HeroRoster, SteppingSkipsLockedHeroesAndWraps) {
    struct Case { const char* what; int from; bool forward; int expected; };
    // With 0 and 3 unlocked out of five, forward from 3 passes locked hero 4 and wraps to 0, while
    // back from 0 passes 4 and lands on 3.
    for (const Case c : {Case{"forward past the locked last hero to the first", 3, true, 0},
                         Case{"forward from the first to the next unlocked", 0, true, 3},
                         Case{"back from the first wraps to the last unlocked", 0, false, 3},
                         Case{"back past locked heroes", 3, false, 0}}) {
        SCOPED_TRACE(c.what);
        RosterFixture game;
        game.service.posChar = c.from;
        c.forward ? game.service.NextPlayer() : game.service.BackPlayer();
        EXPECT_EQ(game.service.posChar, c.expected);
        // The position and the selected record must move together; this compares pointers, so an
        // equal copy of the hero would not do.
        EXPECT_EQ(game.service.currentChar, game.service.listChar.charList[c.expected]);
    }
    // Forward from 2 in a list of four tries 3, 0 and 1, all locked, and then comes back to 2. The
    // search therefore has to include the starting position.
    RosterFixture single(roster(4, {2}));
    single.service.posChar = 2;
    single.service.NextPlayer();
    EXPECT_EQ(single.service.posChar, 2) << "a lone unlocked hero is reached again after a full pass";
}

// With every hero locked a search for the next unlocked one has no natural end, so it has to stop
// after a full pass. The log line is expected twice, once for each direction.
TEST(HeroRoster, SteppingWithNoUnlockedHeroEndsAndKeepsTheSelection) {
    RosterFixture game(roster(3, {}));
    game.service.posChar = 1;
    const CharacterRef selected = game.service.currentChar;
    game.service.NextPlayer();
    game.service.BackPlayer();
    EXPECT_EQ(game.service.posChar, 1);
    EXPECT_EQ(game.service.currentChar, selected);
    EXPECT_EQ(game.runtime.log().count("no unlocked hero to select; the selection stays on hero 1"), 2);
}

TEST(HeroRoster, FormIndexAndSkillTier) {
    RosterFixture game;
    // A reference to the live record, so the changes below are what the service sees in its next
    // call.
    Character& c = *game.service.currentChar;
    for (const auto& [level, index] : {std::pair{LEVEL::NORMAL, 0}, {LEVEL::CHAMP, 1}, {LEVEL::SUPER, 2}}) {
        c.stateLevel = level;
        EXPECT_EQ(game.service.CheckPlayer(), index);
    }
    struct Case { std::vector<int> levels; int tier; };
    // With four skills the weakest one decides: a single level 2 among 3s holds the tier at 0, and
    // a single 5 among 6s holds it at 1. The steps come at 3, 6 and 9. The three-skill list and
    // the empty list are both expected to give 3, even though one skill in the former is only at
    // level 7.
    for (const Case& t : {Case{{3, 3, 3, 2}, 0}, Case{{3, 3, 3, 3}, 1}, Case{{6, 6, 6, 5}, 1}, Case{{6, 6, 6, 6}, 2},
                          Case{{9, 9, 9, 9}, 3}, Case{{10, 10, 7}, 3}, Case{{}, 3}}) {
        // Rebuilding the list with default skills sets its length for the case and drops the
        // levels of the case before.
        c.listSkill.assign(t.levels.size(), Skill{});
        for (std::size_t k = 0; k < t.levels.size(); ++k) c.listSkill[k].level = t.levels[k];
        EXPECT_EQ(game.service.CheckEffect(), t.tier) << ::testing::PrintToString(t.levels);
    }
}

TEST(HeroRoster, DocumentsWriteAndReadBackAsFreshRecords) {
    RosterFixture game;
    game.service.listChar.charList[3]->health = 420;
    game.service.SaveDataBase();
    EXPECT_EQ(game.store.getString("Key_Char"), game.service.DataText);
    game.service.SaveDataBaseBoss();
    EXPECT_EQ(game.store.getString("Key_Boss"), engine::json::write(StateFixture::data().bosses));

    game.service.posChar = 3;
    game.service.currentChar = game.service.listChar.charList[3];
    // A plain copy of the list would share its hero records, and setting 480 would then change the
    // live hero as well and hide whether the read did anything.
    ListChar stored = deepCopy(game.service.listChar);
    stored.charList[3]->health = 480;
    game.store.setString("Key_Char", engine::json::write(stored));
    game.service.ReadDataBase();
    EXPECT_EQ(game.service.listChar.charList[3]->health, 480) << "the roster shows the stored values";
    // Reading puts new records in the roster, but currentChar still points to the old one with
    // 420. Code that reads the roster back must select the hero again to see the stored values.
    EXPECT_EQ(game.service.currentChar->health, 420) << "the selected record keeps its values until reselected";
    EXPECT_EQ(game.service.DataText, game.store.getString("Key_Char"));

    game.service.ReadDataBaseBoss();
    EXPECT_EQ(game.service.dataBoss, StateFixture::data().bosses);
}

TEST(HeroRoster, MergeWithTheSameVersionWritesNothing) {
    RosterFixture game;
    // Both rosters have version 1, but this one also unlocks hero 1, so writing the scene's roster
    // over it would change the text.
    ListChar stored = roster(5, {0, 1, 3});
    stored.charList[1]->price = 1;
    game.store.setString("Key_Char", engine::json::write(stored));
    const std::string before = game.store.getString("Key_Char");
    game.service.UpdateDataPlayerFrom(game.service.listChar);
    EXPECT_EQ(game.store.getString("Key_Char"), before);
}

// Exactly the nine tuning fields come from the new roster; everything the player bought or chose stays.
TEST(HeroRoster, MergeCopiesTheNineTuningFieldsOnly) {
    ListChar scene = roster(6, {0}, 2.5f);
    for (const CharacterRef& h : scene.charList) {
        h->price = 111;  h->info = "new info";  h->maxHealth = 901;  h->addHealth = 31;  h->maxMana = 702;
        h->addMana = 17; h->coinHealUp = 55;    h->coinManaUp = 44;  h->maxUpgrade = 12;
        // These fields are not tuning fields. They get values unlike the stored ones so that
        // copying one by mistake shows up in the comparison below.
        h->name = "new name"; h->currentStar = 4; h->maxStar = 9; h->health = 1; h->mana = 1; h->damage = 99;
        h->timeMove = 9; h->level = 9; h->stateLevel = LEVEL::NORMAL; h->listSkill[0].level = 0;
    }
    RosterFixture game(scene);
    ListChar stored = roster(6, {0, 2}, 1.0f);
    for (const CharacterRef& h : stored.charList) {
        h->health = 480; h->mana = 190; h->stateLevel = LEVEL::CHAMP; h->listSkill[0].level = 7;
        h->listSkill[1].damage = 64; h->currentStar = 2; h->timeMove = 0.3f; h->damage = 12; h->level = 2;
    }
    game.store.setString("Key_Char", engine::json::write(stored));

    // The argument is empty, yet the merged roster must carry the scene's values, so the merge
    // takes them from the data given to useSceneData and not from its parameter.
    game.service.UpdateDataPlayerFrom(ListChar{});

    const auto merged = engine::json::read<ListChar>(game.store.getString("Key_Char"));
    ASSERT_TRUE(merged.value) << merged.error;
    EXPECT_EQ(merged.value->version, 2.5f);
    ASSERT_EQ(merged.value->charList.size(), 6u);
    for (std::size_t i = 0; i < stored.charList.size(); ++i) {
        // Starts from the stored hero and overlays just the tuning fields, then compares whole
        // records. Health must stay 480 although the scene says 1, and hero 2 stays unlocked
        // although the scene locks it.
        Character expected = *stored.charList[i];
        expected.price = 111;  expected.info = "new info";  expected.maxHealth = 901;  expected.addHealth = 31;
        expected.maxMana = 702; expected.addMana = 17; expected.coinHealUp = 55; expected.coinManaUp = 44;
        expected.maxUpgrade = 12;
        EXPECT_EQ(*merged.value->charList[i], expected) << "hero " << i;
    }
    EXPECT_EQ(game.service.listChar.charList.size(), 6u) << "the service's own roster is left for the next read";
    EXPECT_EQ(game.service.DataText, game.store.getString("Key_Char"));
}

// The game's own roster, changed by `change`, as stored text.
std::string storedRoster(const std::function<void(ListChar&)>& change) {
    // The roster in StateFixture::data() is shared by the cases, so `change` works on a deep copy
    // and cannot leak into the next one.
    ListChar stored = deepCopy(StateFixture::data().roster);
    change(stored);
    return engine::json::write(stored);
}

// A save that cannot be used is kept for support and the game goes on with the scene's data.
TEST(HeroRoster, UnusableStoredDocumentsAreKeptAsideAndTheSceneDataUsed) {
    struct Case { const char* what; const char* key; std::string text; const char* logged; };
    // A Character always has an isLocked value, so a missing member can only be made by editing
    // the JSON itself.
    auto withoutLock = engine::json::Json::parse(storedRoster([](ListChar&) {}));
    withoutLock["charList"][3].erase("isLocked");
    // Each case breaks one rule and names the log text that points to the exact member. The limits
    // count characters, not bytes: the info text is 1999 letters plus two two-byte characters,
    // which makes 2001 characters in 2003 bytes.
    for (const Case& c : {Case{"roster cut off", "Key_Char", R"({"version":1,"charList":[{"id":0)", "cannot be used"},
                          Case{"roster with a hero out of place", "Key_Char",
                               storedRoster([](ListChar& r) { r.charList[0]->id = 1; }),
                               "charList[0].id is 1; ids must equal list positions"},
                          Case{"roster longer than the game's", "Key_Char", engine::json::write(roster(11, {0})),
                               "charList has 11 heroes; the game has 10"},
                          Case{"roster shorter than the game's", "Key_Char",
                               storedRoster([](ListChar& r) { r.charList.pop_back(); }),
                               "charList has 9 heroes; the game has 10"},
                          Case{"a hero without its lock", "Key_Char", withoutLock.dump(),
                               "member \"charList[3].isLocked\": is missing"},
                          Case{"a price that pays the player", "Key_Char",
                               storedRoster([](ListChar& r) { r.charList[2]->price = -1000; }),
                               "charList[2].price is -1000; a price is 0 or more"},
                          Case{"an upgrade that pays the player", "Key_Char",
                               storedRoster([](ListChar& r) { r.charList[1]->listSkill[2].coinUpgrade = -5; }),
                               "charList[1].listSkill[2].coinUpgrade is -5"},
                          Case{"a name of 10 MB", "Key_Char",
                               storedRoster([](ListChar& r) { r.charList[0]->name.assign(10'000'000, 'n'); }),
                               "charList[0].name has 10000000 characters; at most 256 are shown"},
                          Case{"an info text one character too long", "Key_Char",
                               storedRoster([](ListChar& r) { r.charList[4]->info = std::string(1999, 'i') + "\xc3\xa9\xc3\xa9"; }),
                               "charList[4].info has 2001 characters; at most 2000 are shown"},
                          Case{"boss list of another layout", "Key_Boss", R"({"listBoss":[]})",
                               "listBoss has 0 bosses for 6 planets"},
                          Case{"roster missing", "Key_Char", "", "stored document \"Key_Char\" is empty"}}) {
        SCOPED_TRACE(c.what);
        RosterFixture game(StateFixture::data().roster);
        // The empty text stands for a key that was never written, so nothing is set for it.
        if (!c.text.empty()) game.store.setString(c.key, c.text);
        // Both live lists are spoiled first, to tell a read that restores the scene's data from
        // one that leaves everything as it was.
        game.service.listChar.charList[0]->health = 1;
        game.service.dataBoss.listBoss.clear();

        // A std::string is needed here: == on the plain pointer would compare addresses, and the
        // suffix below is added with +.
        std::string key = c.key;
        key == "Key_Char" ? game.service.ReadDataBase() : game.service.ReadDataBaseBoss();

        EXPECT_TRUE(game.runtime.log().contains(c.logged)) << game.runtime.log().lines().back().text;
        EXPECT_EQ(game.store.getString(key + ".unreadable"), c.text);
        EXPECT_EQ(game.store.getString(key), c.text) << "the stored text itself is left alone";
        if (key == "Key_Char") {
            EXPECT_TRUE(sameRoster(game.service.listChar, StateFixture::data().roster));
            // Equal content but a different record: the service falls back to its own copy, so
            // later changes to a hero do not alter the scene's data.
            EXPECT_NE(game.service.listChar.charList[0], StateFixture::data().roster.charList[0]);
        } else {
            EXPECT_EQ(game.service.dataBoss, StateFixture::data().bosses);
        }
        game.service.UpdateDataPlayerFrom(ListChar{});   // an unusable roster is not merged either
        EXPECT_EQ(game.store.getString(key), c.text);
    }
}
