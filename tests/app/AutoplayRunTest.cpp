#include "TempFolder.h"

#include "app/App.h"

#include "platform/prefs/SqlitePreferenceStore.h"
#include "state/KEY.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

std::filesystem::path freshFolder(const std::string& name) { return fixture::freshFolder("autoplay_" + name); }

// A headless run of the built-in player for that much game time.
int autoplay(const std::filesystem::path& folder, std::uint64_t seconds, std::string& err) {
    app::AppOptions o;
    o.headless = true;
    o.dataDir = folder;
    o.seed = 3;
    o.autoplay = true;
    o.frames = seconds * 60;
    std::ostringstream out, errors;
    const int code = app::App(std::move(o), out, errors).run();
    err = errors.str();
    return code;
}

nlohmann::json progress(const std::filesystem::path& folder) {
    auto store = engine::SqlitePreferenceStore::open(folder / "prefs.sqlite3", [](const std::string&) {});
    return nlohmann::json::parse(store->getString(std::string(game::KEY::KEY_PLAYER), "{}"));
}

int state(const nlohmann::json& progress, int planet, int stage) {
    const auto& p = progress.at("listDataPlanet").at(static_cast<std::size_t>(planet));
    if (stage < 0) return p.at("state").get<int>();
    return p.at("listMap").at(static_cast<std::size_t>(stage)).at("state").get<int>();
}

}  // namespace

// --autoplay starts straight in the first stage's battle, played by the built-in player; its win is stored as
// the menu's wins are, on top of what the saved game already holds.
TEST(Autoplay, ARunWinsTheFirstStageIntoTheSavedGame) {
    const auto folder = freshFolder("saved");
    std::string err;
    ASSERT_EQ(autoplay(folder, 90, err), 0) << err;
    nlohmann::json saved = progress(folder);
    ASSERT_TRUE(saved.contains("listDataPlanet")) << "a win was stored";
    EXPECT_EQ(state(saved, 0, 0), 2);
    EXPECT_EQ(state(saved, 0, 1), 1);

    // Progress made elsewhere: the first planet won, the second open.
    for (auto& stage : saved["listDataPlanet"][0]["listMap"]) stage["state"] = 2;
    saved["listDataPlanet"][0]["state"] = 2;
    saved["listDataPlanet"][1]["state"] = 1;
    saved["listDataPlanet"][1]["listMap"][0]["state"] = 1;
    {
        auto store = engine::SqlitePreferenceStore::open(folder / "prefs.sqlite3", [](const std::string&) {});
        store->setString(std::string(game::KEY::KEY_PLAYER), saved.dump());
    }
    ASSERT_EQ(autoplay(folder, 90, err), 0) << err;
    const nlohmann::json after = progress(folder);
    EXPECT_EQ(state(after, 0, 2), 2) << "kept";
    EXPECT_EQ(state(after, 1, -1), 1) << "kept";
    EXPECT_EQ(state(after, 1, 0), 1) << "kept";
}
