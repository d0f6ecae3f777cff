#pragma once

#include "state/Records.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The game's tuning and initial documents, read from assets/data/*.json once at start-up:
//   roster.json    the initial roster (a roster document: "version", "charList")
//   bosses.json    the boss list, one boss per planet ("listBoss")
//   planets.json   the planet and stage layout ("listPlanet")
//   progress.json  the initial progress ("listDataPlanet")
//   wallet.json    the balances of a new player ("initialCoins", "initialDiamons")
// Every file is checked on reading; the first problem stops the load with a message naming the file.
class GameData {
public:
    struct Wallet {
        int initialCoins = 0;
        int initialDiamons = 0;
    };

    struct LoadResult;

    ListChar roster;
    ListBoss bosses;
    ListLoadStage layout;
    ListDataPlanet progress;
    Wallet wallet;

    static LoadResult load(const std::filesystem::path& dataDir);
    // The data folder: $LANESTRIKE_ASSETS/data when that is set, else the repository's assets/data.
    static std::filesystem::path dataDir();

    int heroCount() const { return static_cast<int>(roster.charList.size()); }
    int planetCount() const { return static_cast<int>(layout.listPlanet.size()); }
    int stageCount(int planet) const { return static_cast<int>(layout.listPlanet.at(planet).listStage.size()); }
};

struct GameData::LoadResult {
    std::optional<GameData> data;   // set when every file was read and checked
    std::string error;              // "<file>: <problem>" otherwise
};

LS_JSON_RECORD(GameData::Wallet, initialCoins, initialDiamons)

}  // namespace game
