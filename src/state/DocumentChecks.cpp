/*
 * Checks parsed documents and reports the first problem as a text that starts with the path to the
 * member, or an empty text for a pass. The helpers above the checks each build one such text, and
 * a check returns as soon as one is not empty. Lists are walked from the outside in, with a list's
 * length tested before anything is indexed by it. progress compares against a layout, which should
 * have passed its own check first.
 */
#include "state/DocumentChecks.h"

#include "platform/engine/Format.h"

namespace game {

namespace {

// Only 1 takes the singular: "1 skill", but "0 skills" and "2 skills".
std::string count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string at(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// Other code uses an id directly as an index, so a gap, a duplicate or a reordered list is
// refused. An id of 2 at position 1 gives "charList[1].id is 2; ids must equal list positions".
std::string idProblem(const std::string& where, int id, std::size_t position) {
    if (id == static_cast<int>(position)) return {};
    return where + ".id is " + std::to_string(id) + "; ids must equal list positions";
}

// Characters, not bytes, of UTF-8 text.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have 10 as their top two bits and are not counted. The two bytes C3
    // A9 make one character: C3 masks to C0 and counts, A9 masks to 80 and does not.
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string tooLong(const std::string& where, const std::string& text, std::size_t most) {
    const std::size_t n = characters(text);
    // A text of exactly the limit passes.
    if (n <= most) return {};
    return where + " has " + std::to_string(n) + " characters; at most " + std::to_string(most) + " are shown";
}

// A price below 0 would pay the player for the purchase; NaN compares false and is refused too.
std::string badPrice(const std::string& where, float price) {
    if (price >= 0) return {};
    return where + " is " + engine::formatReal(price) + "; a price is 0 or more";
}

}  // namespace

// Expects each charList entry to point to a hero, since the records are dereferenced straight
// away.
std::string DocumentChecks::roster(const ListChar& roster) {
    if (roster.charList.empty()) return "charList is empty; the game needs at least one hero";
    for (std::size_t i = 0; i < roster.charList.size(); ++i) {
        const Character& hero = *roster.charList[i];
        const std::string where = at("charList", i);
        if (std::string problem = idProblem(where, hero.id, i); !problem.empty()) return problem;
        const std::size_t skills = hero.listSkill.size();
        if (skills < 3 || skills > 4)
            return where + ".listSkill has " + count(skills, "skill", "skills") + "; a hero has 3 or 4";
        // All five texts are built before the loop starts; their order here decides which problem
        // is reported when a hero has several.
        for (const std::string& problem :
             {tooLong(where + ".name", hero.name, maxNameLength), tooLong(where + ".info", hero.info, maxInfoLength),
              badPrice(where + ".price", hero.price), badPrice(where + ".coinHealUp", hero.coinHealUp),
              badPrice(where + ".coinManaUp", hero.coinManaUp)})
            if (!problem.empty()) return problem;
        for (std::size_t k = 0; k < skills; ++k) {
            const Skill& skill = hero.listSkill[k];
            const std::string skillWhere = where + "." + at("listSkill", k);
            if (std::string problem = tooLong(skillWhere + ".name", skill.name, maxNameLength); !problem.empty())
                return problem;
            if (std::string problem = badPrice(skillWhere + ".coinUpgrade", skill.coinUpgrade); !problem.empty())
                return problem;
        }
    }
    return {};
}

// The caller supplies the planet count: the layout's at start-up, the length of the scene's boss
// list when a stored document is read.
std::string DocumentChecks::bosses(const ListBoss& bosses, std::size_t planetCount) {
    if (bosses.listBoss.size() != planetCount)
        return "listBoss has " + count(bosses.listBoss.size(), "boss", "bosses") + " for " +
               count(planetCount, "planet", "planets") + "; there is one boss per planet";
    for (std::size_t i = 0; i < bosses.listBoss.size(); ++i) {
        const std::size_t attacks = bosses.listBoss[i].listSkill.size();
        if (attacks != 3)
            return at("listBoss", i) + ".listSkill has " + count(attacks, "attack", "attacks") +
                   "; a boss has 3 (burst, beam, third attack)";
    }
    return {};
}

std::string DocumentChecks::layout(const ListLoadStage& layout) {
    if (layout.listPlanet.empty()) return "listPlanet is empty; the game needs at least one planet";
    for (std::size_t p = 0; p < layout.listPlanet.size(); ++p) {
        const Planet& planet = layout.listPlanet[p];
        const std::string where = at("listPlanet", p);
        // The planet's own id is tested before its stages, so a misplaced planet is reported as
        // such and not through its contents.
        if (std::string problem = idProblem(where, planet.id, p); !problem.empty()) return problem;
        if (planet.listStage.empty()) return where + ".listStage is empty; a planet has at least one stage";
        for (std::size_t s = 0; s < planet.listStage.size(); ++s) {
            const std::string stageWhere = where + "." + at("listStage", s);
            if (std::string problem = idProblem(stageWhere, planet.listStage[s].id, s); !problem.empty())
                return problem;
        }
    }
    return {};
}

std::string DocumentChecks::progress(const ListDataPlanet& progress, const ListLoadStage& layout) {
    const auto& planets = progress.listDataPlanet;
    // Must come before the loop, which uses the position in the progress list to index the
    // layout's planets.
    if (planets.size() != layout.listPlanet.size())
        return "listDataPlanet has " + count(planets.size(), "entry", "entries") + " for " +
               count(layout.listPlanet.size(), "planet", "planets") + "; there is one per planet";
    for (std::size_t p = 0; p < planets.size(); ++p) {
        const std::string where = at("listDataPlanet", p);
        if (std::string problem = idProblem(where, planets[p].id, p); !problem.empty()) return problem;
        const std::size_t stages = layout.listPlanet[p].listStage.size();
        const auto& maps = planets[p].listMap;
        // The same guard one level down: the stage loop indexes the layout's stages by map
        // position.
        if (maps.size() != stages)
            return where + ".listMap has " + count(maps.size(), "entry", "entries") + " for " +
                   count(stages, "stage", "stages") + "; there is one per stage";
        for (std::size_t s = 0; s < maps.size(); ++s) {
            const std::string mapWhere = where + "." + at("listMap", s);
            // Compared with the layout's stage id, not with the position; the two agree once the
            // layout has passed its check. If map 2 of planet 0 has id 3 and the stage has id 2,
            // the text reads "listDataPlanet[0].listMap[2].id is 3; it tracks stage 2".
            if (maps[s].id != layout.listPlanet[p].listStage[s].id)
                return mapWhere + ".id is " + std::to_string(maps[s].id) + "; it tracks stage " +
                       std::to_string(layout.listPlanet[p].listStage[s].id);
        }
    }
    return {};
}

}  // namespace game
