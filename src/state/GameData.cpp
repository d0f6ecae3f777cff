/*
 * Loads the five start-up documents in two passes: all files are read and parsed first, then their
 * contents are checked against the rules for a new game. Both passes fill the same error text and
 * stop at the first failure. The data is built in a local object and moved into the result only at
 * the end, so a caller gets either complete data or a message, not a partial load.
 */
#include "state/GameData.h"

#include "platform/engine/AssetFolder.h"
#include "state/DocumentChecks.h"

#include <fstream>
#include <sstream>

namespace game {

namespace {

// The text of a data file, or the reason it cannot be had.
bool slurp(const std::filesystem::path& file, std::string& text, std::string& error) {
    // Binary mode keeps the bytes as they are on disk, without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return false;
    }
    std::ostringstream content;
    // An empty file still counts as read and yields an empty text, which is left to the JSON
    // reader to judge.
    content << in.rdbuf();
    text = content.str();
    return true;
}

// Assigns out only after a successful parse; on failure it is untouched and error names the file.
template <class Root>
bool readFile(const std::filesystem::path& dir, const char* name, Root& out, std::string& error) {
    const std::filesystem::path file = dir / name;
    std::string text;
    if (!slurp(file, text, error)) return false;
    engine::json::ReadResult<Root> read = engine::json::read<Root>(text);
    if (!read.value) {
        error = file.string() + ": " + read.error;
        return false;
    }
    out = std::move(*read.value);
    return true;
}

// Beyond the shape every roster has: what a new player's roster needs.
std::string sceneRosterProblem(const ListChar& roster) {
    if (std::string problem = DocumentChecks::roster(roster); !problem.empty()) return problem;
    bool anyUnlocked = false;
    for (std::size_t i = 0; i < roster.charList.size(); ++i) {
        const Character& hero = *roster.charList[i];
        const std::string where = "charList[" + std::to_string(i) + "]";
        // Written as a negated comparison so that a NaN would be refused along with 0 and negative
        // values.
        if (!(hero.maxHealth > 0) || !(hero.maxMana > 0))
            return where + " needs a maxHealth and a maxMana above 0";
        // Starting exactly at the cap is allowed.
        if (hero.health > hero.maxHealth || hero.mana > hero.maxMana)
            return where + " starts above its cap of health or mana";
        anyUnlocked = anyUnlocked || !hero.isLocked;
    }
    if (!anyUnlocked) return "every hero is locked; at least one must be playable from the start";
    return {};
}

std::string sceneLayoutProblem(const ListLoadStage& layout) {
    if (std::string problem = DocumentChecks::layout(layout); !problem.empty()) return problem;
    for (std::size_t p = 0; p < layout.listPlanet.size(); ++p)
        for (std::size_t s = 0; s < layout.listPlanet[p].listStage.size(); ++s)
            if (layout.listPlanet[p].listStage[s].maxUfo < 1)
                return "listPlanet[" + std::to_string(p) + "].listStage[" + std::to_string(s) +
                       "].maxUfo must be at least 1";
    return {};
}

std::string sceneProgressProblem(const ListDataPlanet& progress, const ListLoadStage& layout) {
    if (std::string problem = DocumentChecks::progress(progress, layout); !problem.empty()) return problem;
    // front() needs non-empty lists. The layout check guarantees a planet with a stage, and the
    // progress check just passed guarantees matching lengths, so the layout has to be checked
    // before this runs.
    const ListDataMap& first = progress.listDataPlanet.front();
    if (first.state != State::UNLOCKED || first.listMap.front().state != State::UNLOCKED)
        return "planet 0 and its stage 0 must start UNLOCKED (1)";
    return {};
}

}  // namespace

std::filesystem::path GameData::dataDir() { return engine::assetFolder("data"); }

GameData::LoadResult GameData::load(const std::filesystem::path& dir) {
    LoadResult result;
    GameData data;
    std::string& error = result.error;
    // The || chain stops at the first file that fails, so a later one cannot overwrite its
    // message.
    if (!readFile(dir, "roster.json", data.roster, error) || !readFile(dir, "bosses.json", data.bosses, error) ||
        !readFile(dir, "planets.json", data.layout, error) || !readFile(dir, "progress.json", data.progress, error) ||
        !readFile(dir, "wallet.json", data.wallet, error))
        return result;

    // In this order: each check relies on the files checked before it.
    const auto failed = [&](const char* file, const std::string& problem) {
        if (problem.empty()) return false;
        error = (dir / file).string() + ": " + problem;
        return true;
    };
    // The boss count and the progress lists are both measured against the layout, which is why
    // planets.json is checked before them.
    if (failed("roster.json", sceneRosterProblem(data.roster)) || failed("planets.json", sceneLayoutProblem(data.layout)) ||
        failed("bosses.json", DocumentChecks::bosses(data.bosses, data.layout.listPlanet.size())) ||
        failed("progress.json", sceneProgressProblem(data.progress, data.layout)))
        return result;
    result.data = std::move(data);
    return result;
}

}  // namespace game
