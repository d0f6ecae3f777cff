/*
 * Fills the sprite catalogue by composing art names from hero, form, skill, planet and stage
 * numbers and storing each sprite at the position those numbers give. The hero lists grow
 * together, one entry per hero, and so do the planet lists, so one index reaches matching pictures
 * in all lists of a group. The roster and the layout must be in the game data beforehand, since
 * they set the lengths.
 */
#include "state/SpriteManager.h"

#include "content/art/ArtLibrary.h"
#include "state/GameData.h"

#include <string>

namespace game {

namespace {

constexpr int formCount = 3;
constexpr int propCount = 3;
constexpr int kiCount = 7;

std::string heroPath(int hero) { return "hero/" + std::to_string(hero) + "/"; }
// No trailing slash, unlike heroPath: the bare path is itself the name of the globe picture.
std::string planetPath(int planet) { return "planet/" + std::to_string(planet); }

// hero/<id>/<form>/<picture> for the three forms.
ArraySprite byForm(const content::ArtLibrary& art, int hero, const char* picture) {
    // For hero 2 and "full" the row is hero/2/0/full, hero/2/1/full, hero/2/2/full, so the form's
    // integer value indexes it.
    ArraySprite row;
    for (int form = 0; form < formCount; ++form)
        row.listSprite.push_back(art.sprite(heroPath(hero) + std::to_string(form) + "/" + picture));
    return row;
}

}  // namespace

void SpriteManager::fill(const GameData& data, const content::ArtLibrary& art) {
    // Two loops, because single sprites and rows are different list types. A list added to the
    // catalogue belongs in one of them, or a repeated fill would append to its old entries.
    for (auto* list : {&circleSprite, &earthSprite, &planet, &boss, &botBG, &mountainBG, &avatarBoardBoss, &kiPlayer})
        list->clear();
    for (auto* rows : {&stage, &avatarPlayer, &avatarFullPlayer, &skillPlayer, &avatarPlayerGame, &mainBG, &objectList,
                       &avatarBoardPlayer})
        rows->clear();
    for (int hero = 0; hero < data.heroCount(); ++hero) {
        circleSprite.push_back(art.sprite(heroPath(hero) + "circle"));
        avatarPlayer.push_back(byForm(art, hero, "portrait"));
        avatarFullPlayer.push_back(byForm(art, hero, "full"));
        avatarPlayerGame.push_back(byForm(art, hero, "figure"));
        avatarBoardPlayer.push_back(byForm(art, hero, "avatar"));
        ArraySprite icons;
        const std::size_t skills = data.roster.charList[hero]->listSkill.size();
        for (std::size_t k = 0; k < skills; ++k)
            icons.listSprite.push_back(art.sprite(heroPath(hero) + "skill/" + std::to_string(k)));
        skillPlayer.push_back(std::move(icons));
    }
    for (int p = 0; p < data.planetCount(); ++p) {
        const std::string place = planetPath(p);
        const std::string n = std::to_string(p);
        earthSprite.push_back(art.sprite(place));
        planet.push_back(art.sprite(place + "/vista"));
        // The inner braces are the row's sprite list: element 0 the normal button, element 1 the
        // boss one.
        stage.push_back({{art.sprite("stage/" + n + "/normal"), art.sprite("stage/" + n + "/boss")}});
        boss.push_back(art.sprite("boss/" + n + "/portrait"));
        avatarBoardBoss.push_back(art.sprite("boss/" + n + "/avatar"));
        botBG.push_back(art.sprite(place + "/ground"));
        mountainBG.push_back(art.sprite(place + "/mountains"));
        ArraySprite backdrops;
        // Rows differ in length with the planet's stage count; five stages give backdrop/0 to
        // backdrop/4.
        for (int s = 0; s < data.stageCount(p); ++s)
            backdrops.listSprite.push_back(art.sprite(place + "/backdrop/" + std::to_string(s)));
        mainBG.push_back(std::move(backdrops));
        ArraySprite props;
        for (int k = 0; k < propCount; ++k) props.listSprite.push_back(art.sprite(place + "/prop/" + std::to_string(k)));
        objectList.push_back(std::move(props));
    }
    lockImg = art.sprite("ui/lock");
    for (int k = 0; k < kiCount; ++k) kiPlayer.push_back(art.sprite("ki/" + std::to_string(k)));
}

}  // namespace game
