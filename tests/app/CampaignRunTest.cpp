/*
 * Lets the campaign mode play the game through its menus without a window and checks what it
 * leaves: a JSON line per battle plus a summary, the saved game, the recorded script and the last
 * picture. The shop test runs twice on one folder and edits the coins in between, so its store
 * must be closed before the second run. The replay test records in one folder, plays the script in
 * another and compares the two.
 */
#include "TempFolder.h"

#include "app/App.h"

#include "platform/prefs/PreferencesJson.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::filesystem::path freshFolder(const std::string& name) { return fixture::freshFolder("campaign_" + name); }

struct Outcome {
    int code = 0;
    std::string out, err;
};

Outcome run(app::AppOptions o) {
    std::ostringstream out, err;
    Outcome r;
    r.code = app::App(std::move(o), out, err).run();
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The battle count is one limit on the run; a caller may add a frame count, and whichever is
// reached first ends it.
app::AppOptions campaign(const std::filesystem::path& folder, int battles) {
    app::AppOptions o;
    o.headless = true;
    o.dataDir = folder;
    o.seed = 7;
    o.campaign = true;
    o.battles = battles;
    return o;
}

// Store messages are dropped. The caller owns the store, and the file stays open for as long as
// the caller keeps it.
std::unique_ptr<engine::SqlitePreferenceStore> open(const std::filesystem::path& folder) {
    return engine::SqlitePreferenceStore::open(folder / "prefs.sqlite3", [](const std::string&) {});
}

// Binary mode keeps each byte as stored. A file that cannot be opened gives an empty string, so a
// comparison needs a separate check that there was something to compare.
std::string bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each line must be a complete JSON value; parse throws on anything else, a blank line included.
std::vector<nlohmann::json> lines(const std::string& out) {
    std::vector<nlohmann::json> parsed;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) parsed.push_back(nlohmann::json::parse(line));
    return parsed;
}

}  // namespace

// From a first launch: the consent question, the menus, the first stage won by the built-in player; then a
// rich player's shop visit that unlocks a better hero. Every win and purchase is in the saved game, and the
// output has a line per battle and the summary.
TEST(CampaignRun, PlaysThroughTheMenusAndBuysInTheShop) {
    const auto folder = freshFolder("shop");
    Outcome first = run(campaign(folder, 1));
    ASSERT_EQ(first.code, 0) << first.err;
    auto out = lines(first.out);
    ASSERT_EQ(out.size(), 2u) << first.out;
    // The output counts planets and stages from 1, while the lists in the saved game are indexed
    // from 0: stage 1 here is listMap[0] below.
    EXPECT_EQ(out[0]["planet"], 1);
    EXPECT_EQ(out[0]["stage"], 1);
    EXPECT_EQ(out[0]["won"], true);
    EXPECT_GT(out[0]["coinsEarned"].get<int>(), 0);
    // Stopping at the battle limit is a normal end with exit code 0; the summary says that the
    // campaign itself is not complete.
    EXPECT_EQ(out[1]["finished"], false);
    EXPECT_NE(out[1]["why"].get<std::string>().find("limit of 1 battles"), std::string::npos);
    {
        const auto store = open(folder);
        const auto progress = nlohmann::json::parse(store->getString("Key_Player", "{}"));
        // State 2 is a won stage and 1 an open one, so the win has also opened the next stage.
        EXPECT_EQ(progress["listDataPlanet"][0]["listMap"][0]["state"], 2);
        EXPECT_EQ(progress["listDataPlanet"][0]["listMap"][1]["state"], 1);
        store->setInt("VARNO_COINS", 5000);
    }

    Outcome second = run(campaign(folder, 1));
    ASSERT_EQ(second.code, 0) << second.err;
    out = lines(second.out);
    ASSERT_EQ(out.size(), 2u) << second.out;
    EXPECT_EQ(out[0]["stage"], 2) << "on from the stage the saved game reached";
    const auto store = open(folder);
    const auto heroes = nlohmann::json::parse(store->getString("Key_Char", "{}"))["charList"];
    const int coins = static_cast<int>(store->getInt("VARNO_COINS", 0));
    EXPECT_FALSE(heroes[2]["isLocked"].get<bool>()) << "the first hero who can grow stronger than the first one";
    EXPECT_TRUE(heroes[1]["isLocked"].get<bool>()) << "three skills cannot keep up with four";
    // The sum proves that this hero was the only purchase. With 100 coins earned and a price of
    // 3000, for example, 2100 must remain; a second purchase would leave less.
    EXPECT_EQ(coins, 5000 + out[0]["coinsEarned"].get<int>() - heroes[2]["price"].get<int>());
    EXPECT_EQ(second.err.find("cannot be pressed"), std::string::npos) << second.err;
}

// A recorded run is a script with the seed: played again, it gives the same saved game and the same last
// frame, byte for byte.
TEST(RecordedRun, ReplaysABattleToTheSameSavedGameAndPicture) {
    const auto recorded = freshFolder("recorded");
    const auto replayed = freshFolder("replayed");
    const auto script = recorded / "run.txt";
    app::AppOptions o = campaign(recorded, 3);
    // 4800 frames, or 80 seconds at 60 a second. This ends the run before the limit of three
    // battles does, so the recording stops in mid-battle.
    o.frames = 60 * 80;   // the first battle won, the second under way
    o.record = script;
    o.screenshot = recorded / "last.png";
    Outcome first = run(o);
    ASSERT_EQ(first.code, 0) << first.err;
    const std::string text = bytes(script);
    // Both searches must land on the same spot, which makes the seed line the first mention of a
    // seed in the script.
    EXPECT_EQ(text.find("seed 7\n"), text.find("seed")) << text.substr(0, 200);
    for (const char* step : {"click LoadSceenPlay\n", "click Skill1\n", "click LoadStageChoose\n", "press "})
        EXPECT_NE(text.find(step), std::string::npos) << step;

    // Neither seed, campaign nor frame count is set: the script has to supply the seed, each press
    // and the length of the run.
    app::AppOptions replay;
    replay.headless = true;
    replay.dataDir = replayed;
    replay.script = script;
    replay.screenshot = replayed / "last.png";
    Outcome second = run(replay);
    ASSERT_EQ(second.code, 0) << second.err;
    // The contents are compared as JSON because two database files can hold the same data and
    // still differ in their bytes.
    EXPECT_EQ(engine::dumpPreferencesJson(*open(replayed)), engine::dumpPreferencesJson(*open(recorded)));
    const std::string picture = bytes(recorded / "last.png");
    // Rules out two missing or empty pictures, which would compare as equal.
    EXPECT_GT(picture.size(), 1000u);
    // A plain truth test keeps the binary picture data out of the failure message.
    EXPECT_TRUE(picture == bytes(replayed / "last.png")) << "the last frames differ";

    // run took its options by value, so the same set can be used again with one change. A seed
    // that contradicts the recorded one is refused, since the replay could not come out the same.
    replay.seed = 8;
    Outcome otherSeed = run(replay);
    EXPECT_EQ(otherSeed.code, app::App::badInput);
    EXPECT_NE(otherSeed.err.find("recorded with"), std::string::npos) << otherSeed.err;
}
