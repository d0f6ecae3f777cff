/*
 * These tests check the balance and consistency of the game's data and the way GameData::load
 * refuses broken files. The SceneData tests on heroes and planets read the shared StateFixture
 * data and leave it unchanged. The load test works on a temporary copy of the data folder,
 * replaces or removes one file in it and compares the error text.
 */
#include "StateFixture.h"

#include "state/GameData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace game;

namespace {

// The shop's form rule: CHAMP within 100 of the caps' sum (and more than 50 below it), SUPER within 50.
int formOf(const Character& c, int current) {
    // With caps of 500 health and 250 mana the sum is 750: a total from 650 up to but not
    // including 700 gives 1, and 700 or more gives 2. Below 650 the form passed in is kept.
    const float a = c.mana + c.health;
    const float b = c.maxHealth + c.maxMana;
    if (b - 100 <= a && a < b - 50) return 1;
    if (a >= b - 50) return 2;
    return current;
}

// A copy of the game's data folder to break one file of.
struct DataCopy {
    std::filesystem::path dir;
    explicit DataCopy(const char* name) : dir(std::filesystem::temp_directory_path() / name) {
        // A folder left by an interrupted run has to go first, because copy_file fails when its
        // target already exists.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& file : std::filesystem::directory_iterator(GameData::dataDir()))
            std::filesystem::copy_file(file.path(), dir / file.path().filename());
    }
    ~DataCopy() { std::filesystem::remove_all(dir); }
    // Opening the stream empties the old file, so the text replaces it whole. The temporary stream
    // closes at the end of the statement, so the text is on file before a load reads it.
    void write(const char* file, const std::string& text) const { std::ofstream(dir / file) << text; }
};

}  // namespace

TEST(SceneData, RosterOfTenWithHeroZeroFreeAndTheOthersWorthSeveralStages) {
    const GameData& data = StateFixture::data();
    ASSERT_EQ(data.heroCount(), 10);
    EXPECT_FALSE(data.roster.charList[0]->isLocked);
    // A won stage pays some tens of coins (drops, gold and, on a planet's last stage, the boss).
    const float bossPay = data.bosses.listBoss[0].coin;
    std::set<std::string> names;
    for (int id = 1; id < data.heroCount(); ++id) {
        const Character& h = *data.roster.charList[id];
        SCOPED_TRACE(h.name);
        EXPECT_TRUE(h.isLocked);
        // Prices must reach three times the first boss's coins and may not fall from one hero to
        // the next; equal neighbours pass.
        EXPECT_GE(h.price, 3 * bossPay);
        EXPECT_GE(h.price, data.roster.charList[id - 1]->price);
    }
    // The set drops duplicates, so a size of 10 means that no two heroes share a name.
    for (const CharacterRef& h : data.roster.charList) names.insert(h->name);
    EXPECT_EQ(names.size(), 10u);
}

// Health and mana upgrades, bought alternately to the caps, pass through CHAMP before SUPER.
TEST(SceneData, UpgradesLeadEveryHeroThroughChampToSuper) {
    for (const CharacterRef& original : StateFixture::data().roster.charList) {
        SCOPED_TRACE(original->name);
        // This copies the hero itself, not the reference, so the purchases below don't reach the
        // shared roster.
        Character h = *original;
        int form = formOf(h, 0);
        EXPECT_EQ(form, 0) << "a hero starts in its base form";
        bool wasChamp = false;
        // Each step is clamped to its cap, so 490 plus 20 with a cap of 500 gives 500. The loop
        // ends only if every value that starts below its cap has a step above 0. Both values then
        // sit at their caps, which is why the last form has to be 2.
        while (h.health < h.maxHealth || h.mana < h.maxMana) {
            if (h.health < h.maxHealth) h.health = std::min(h.maxHealth, h.health + h.addHealth);
            // The form is taken after each single purchase. CHAMP covers a band only 50 wide, and
            // a health and a mana step taken together could jump over it unseen.
            form = formOf(h, form);
            wasChamp = wasChamp || form == 1;
            if (h.mana < h.maxMana) h.mana = std::min(h.maxMana, h.mana + h.addMana);
            form = formOf(h, form);
            wasChamp = wasChamp || form == 1;
        }
        EXPECT_TRUE(wasChamp);
        EXPECT_EQ(form, 2);
    }
}

TEST(SceneData, SixPlanetsWithRisingUfoQuotasAndOnlyTheFirstStageOpen) {
    const GameData& data = StateFixture::data();
    ASSERT_EQ(data.planetCount(), 6);
    int previous = 0;
    for (int p = 0; p < data.planetCount(); ++p) {
        const Planet& planet = data.layout.listPlanet[p];
        EXPECT_GE(planet.listStage.size(), 3u);
        EXPECT_EQ(data.bosses.listBoss[p].listSkill.size(), 3u);
        for (std::size_t s = 0; s < planet.listStage.size(); ++s) {
            const int quota = planet.listStage[s].maxUfo;
            if (p == 0 && s == 0) {
                EXPECT_EQ(quota, 1);
            }
            // Quotas must rise strictly within a planet. A planet's first stage isn't compared
            // with the last stage of the planet before, so the quota may drop there.
            if (s > 0) {
                EXPECT_GT(quota, previous) << "planet " << p << " stage " << s;
            }
            previous = quota;
            const bool open = p == 0 && s == 0;
            EXPECT_EQ(data.progress.listDataPlanet[p].listMap[s].state, open ? State::UNLOCKED : State::LOCKED);
        }
        EXPECT_EQ(data.progress.listDataPlanet[p].state, p == 0 ? State::UNLOCKED : State::LOCKED);
    }
}

TEST(SceneData, MalformedFileStopsTheLoadNamingTheFileAndTheProblem) {
    struct Case { const char* file; std::string text; const char* problem; };
    for (const Case& c : {
             // Each case pairs a file and its new text with a part of the expected error. The
             // other files stay whole, so the single boss in the bosses case is counted against
             // the six planets of the real planets.json.
             Case{"roster.json", R"({"version":1,"charList":[{"id":0,"name":7}]})",
                  R"(member "charList[0].name": expected a string, found an integer)"},
             Case{"roster.json", R"({"version":1,"charList":[{"id":0,"isLocked":true,"maxHealth":1,"maxMana":1,"listSkill":[{},{},{}]}]})",
                  "every hero is locked"},
             Case{"roster.json", R"({"version":1,"charList":[{"id":0,"maxHealth":0,"maxMana":1,"listSkill":[{},{},{}]}]})",
                  "charList[0] needs a maxHealth and a maxMana above 0"},
             Case{"planets.json", R"({"listPlanet":[{"id":0,"listStage":[{"id":0,"maxUfo":0}]}]})",
                  "listPlanet[0].listStage[0].maxUfo must be at least 1"},
             Case{"bosses.json", R"({"listBoss":[{"listSkill":[{},{},{}]}]})", "listBoss has 1 boss for 6 planets"},
             Case{"progress.json", R"({"listDataPlanet":[)", "parse error"},
             Case{"wallet.json", R"({"initialCoins":"lots"})", R"(member "initialCoins")"},
         }) {
        SCOPED_TRACE(c.file);
        // Made anew in each round: the destructor removes the folder at the end of the round, so
        // no case sees the file broken by the one before. Both uses share one folder name and so
        // must not overlap.
        DataCopy copy("lanestrike-data-test");
        copy.write(c.file, c.text);
        const GameData::LoadResult result = GameData::load(copy.dir);
        EXPECT_FALSE(result.data);
        // The error has to hold the full path of the broken file followed by a colon and a space,
        // and the problem is looked for separately.
        EXPECT_NE(result.error.find((copy.dir / c.file).string() + ": "), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.problem), std::string::npos) << result.error;
    }
    DataCopy copy("lanestrike-data-test");
    std::filesystem::remove(copy.dir / "progress.json");
    // For a missing file the whole error is compared, so nothing may be added around the path and
    // the reason.
    EXPECT_EQ(GameData::load(copy.dir).error, (copy.dir / "progress.json").string() + ": cannot be opened");
}
