/*
 * Rebuilds the battle catalogue from the art library: each picture name becomes a template object
 * with a sprite renderer, and the lists keep references to those templates. Entries are pushed in
 * counting order, so a position in a list is the hero, planet, form or skill number itself. Hero,
 * skill and planet counts come from the game data, which has to be filled in before this runs.
 */
#include "state/SkillManager.h"

#include "content/art/ArtLibrary.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "state/GameData.h"

#include <string>

namespace game {

namespace {

constexpr int formCount = 3;
constexpr int auraCount = 6;
constexpr int bossAttackCount = 3;
// The art of skill k of every hero, in skill order.
constexpr const char* skillArt[] = {"bullet", "orb", "beam", "nova"};

// The one name serves as both the template's name and the key of its art.
engine::Ref<engine::SceneObject> picture(engine::Runtime& runtime, const content::ArtLibrary& art,
                                         const std::string& name) {
    engine::SceneObject& made = runtime.createTemplate(name);
    made.add<engine::SpriteRenderer>().sprite = art.sprite(name);
    return made.ref();
}

}  // namespace

void SkillManager::fill(engine::Runtime& runtime, const GameData& data, const content::ArtLibrary& art) {
    // Emptied first, because the loops below append: a second fill would otherwise leave the old
    // entries in front and the new ones at shifted indexes.
    playerList.clear();
    listSkillBoss.clear();
    listSkillPlayer.clear();
    effSaiyaList.clear();
    for (int hero = 0; hero < data.heroCount(); ++hero) {
        const std::string path = "hero/" + std::to_string(hero) + "/";
        SkillPrefab figures;
        for (int form = 0; form < formCount; ++form)
            figures.skill.push_back(picture(runtime, art, path + std::to_string(form) + "/figure"));
        playerList.push_back(std::move(figures));
        SkillPrefab shots;
        const std::size_t skills = data.roster.charList[hero]->listSkill.size();
        // One template per skill the hero has: hero 1 with two skills gets hero/1/bullet and
        // hero/1/orb.
        for (std::size_t k = 0; k < skills; ++k) shots.skill.push_back(picture(runtime, art, path + skillArt[k]));
        listSkillPlayer.push_back(std::move(shots));
    }
    for (int p = 0; p < data.planetCount(); ++p) {
        SkillPrefab attacks;
        for (int k = 0; k < bossAttackCount; ++k)
            attacks.skill.push_back(picture(runtime, art, "bossattack/" + std::to_string(p) + "/" + std::to_string(k)));
        listSkillBoss.push_back(std::move(attacks));
    }
    // Auras are numbered on their own, aura/0 to aura/5, and do not depend on the hero count.
    for (int k = 0; k < auraCount; ++k) effSaiyaList.push_back(picture(runtime, art, "aura/" + std::to_string(k)));
    effSkill1 = picture(runtime, art, "fx/spark");
    effBossDied = picture(runtime, art, "fx/blast");
    effShitBay = picture(runtime, art, "fx/explosion");
    effUfo = picture(runtime, art, "fx/burst");
    coin = picture(runtime, art, "pickup/gold");
}

}  // namespace game
