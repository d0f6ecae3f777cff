/*
 * Checks both outcomes of BattleTuning::load: the shipped file loads with an empty error, while a
 * file that cannot be used gives an error starting with its path, and a tuning that still holds
 * the built-in values.
 */
#include "content/BattleTuning.h"
#include "state/GameData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// The shipped tuning reads cleanly and covers every planet.
TEST(BattleTuning, TheShippedFileIsUsable) {
    std::string error;
    const content::BattleTuning tuning = content::BattleTuning::load(game::GameData::dataDir() / "battle.json", error);
    EXPECT_EQ(error, "");
    EXPECT_GE(tuning.enemies.size(), 6u);
}

// A file that cannot be used is named with what is wrong, and the battle keeps the built-in values.
TEST(BattleTuning, UnusableFilesAreReportedAndReplaced) {
    struct Case {
        const char* what;
        const char* text;   // null: no file at all
        const char* says;
    };
    const auto file = std::filesystem::temp_directory_path() / "lanestrike-battle-tuning.json";
    // Equal bounds of 4 and 4 count as an empty burst, so the maximum has to be above the minimum.
    for (const Case c : {Case{"missing", nullptr, "cannot be opened"},
                         Case{"not JSON", "{\"hero\": ", ""},
                         Case{"a word for a number", R"({"hero": {"bulletMass": "heavy"}})", "bulletMass"},
                         Case{"an enemy that walks backwards", R"({"enemies": [{"first": {"Speed": 0.5}}]})",
                              "enemies[0].first.Speed"},
                         Case{"an empty burst", R"({"hero": {"minObjectSkill": 4, "maxObjectSkill": 4}})",
                              "maxObjectSkill"},
                         Case{"no planets", R"({"enemies": []})", "enemies"}}) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case or an earlier run left, or the missing file would be
        // found.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // load opens the file.
        if (c.text) std::ofstream(file) << c.text;
        std::string error;
        const content::BattleTuning tuning = content::BattleTuning::load(file, error);
        EXPECT_TRUE(error.starts_with(file.string() + ": ")) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        const content::BattleTuning builtIn;
        EXPECT_EQ(tuning.enemies.size(), builtIn.enemies.size());
        EXPECT_EQ(tuning.hero.bulletMass, builtIn.hero.bulletMass);
        // Planet 3 has to get the last built-in entry, even after a file with an empty list.
        EXPECT_EQ(tuning.enemiesOf(3).first.heart, builtIn.enemies.back().first.heart) << "every planet has enemies";
    }
    std::filesystem::remove(file);
}
