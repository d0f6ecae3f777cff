/*
 * Loads the battle's tuning values from a JSON file and checks them before anyone uses them. load
 * reads the whole file, parses it and runs problem() on the result; a failure at any step fills
 * error and returns the built-in values, so file values are taken as a whole or not at all.
 */
#include "content/BattleTuning.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace content {

namespace {

// The comparisons are written negated so that a NaN, which fails every comparison, is refused as
// well.
std::string enemyProblem(const BattleTuning::Enemy& enemy) {
    // Each enemy draws its speed from Speed - 1 up: below 1 it could walk away from the hero.
    if (!(enemy.Speed >= 1)) return "Speed must be at least 1";
    if (!(enemy.dame >= 0)) return "dame must not be negative";
    if (!(enemy.heart > 0)) return "heart must be above 0";
    return {};
}

}  // namespace

const BattleTuning::Planet& BattleTuning::enemiesOf(int planet) const {
    // The list must not be empty, or size() - 1 wraps round; problem() refuses such a file. With
    // three entries, planet 5 gets entry 2 and planet -1 gets entry 0.
    const std::size_t last = enemies.size() - 1;
    return enemies[planet < 0 ? 0 : std::min(static_cast<std::size_t>(planet), last)];
}

std::string BattleTuning::problem() const {
    if (hero.minObjectSkill < 1) return "hero.minObjectSkill must be at least 1";
    // The upper bound is exclusive, so equal values would leave no possible burst size; 3 and 6
    // allow 3 to 5 bullets.
    if (hero.maxObjectSkill <= hero.minObjectSkill) return "hero.maxObjectSkill must be above hero.minObjectSkill";
    for (const float delay : {hero.timeDelaySkill1, hero.timeDelaySkill2, hero.timeDelaySkill3, hero.timeDelaySkill4})
        if (!(delay >= 0)) return "the hero's timeDelaySkill values must not be negative";
    if (!(hero.bulletMass > 0)) return "hero.bulletMass must be above 0";
    if (enemies.empty()) return "enemies needs at least one planet";
    for (std::size_t p = 0; p < enemies.size(); ++p) {
        const std::string where = "enemies[" + std::to_string(p) + "].";
        if (std::string why = enemyProblem(enemies[p].first); !why.empty()) return where + "first." + why;
        if (std::string why = enemyProblem(enemies[p].second); !why.empty()) return where + "second." + why;
    }
    return {};
}

BattleTuning BattleTuning::load(const std::filesystem::path& file, std::string& error) {
    // Cleared first, so an empty error after the call means the file was used.
    error.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    engine::json::ReadResult<BattleTuning> read = engine::json::read<BattleTuning>(text.str());
    if (!read.value) {
        error = file.string() + ": " + read.error;
        return {};
    }
    if (std::string why = read.value->problem(); !why.empty()) {
        error = file.string() + ": " + why;
        return {};
    }
    return std::move(*read.value);
}

}  // namespace content
