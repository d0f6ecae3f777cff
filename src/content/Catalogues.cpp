/*
 * Fills the lists that the game indexes by hero, planet, stage, form or skill number. Small
 * helpers turn those numbers into asset names, so a position in a list and the name of its picture
 * or sound must stay in step. One entry point makes the lasting services and then fills their
 * sprites and sounds; the other makes the battle's skill manager and fills it with object
 * templates. The roster and the planet layout decide how long the lists are, apart from a few
 * fixed counts.
 */
#include "content/Catalogues.h"

#include "audio/SoundManager.h"
#include "content/art/ArtLibrary.h"
#include "content/sound/SoundBank.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "state/GameData.h"
#include "state/SkillManager.h"
#include "state/SpriteManager.h"
#include "state/StateServices.h"

#include <string>

namespace content {

namespace {

using game::ArraySprite;
using game::GameData;
using game::SkillPrefab;
using Sound = Varno::SoundManager::Sound;

// Loops run from 0 to one less than these counts, so raising one asks the art library for further
// names: a formCount of 4 would also look up "hero/0/3/portrait".
constexpr int formCount = 3;
constexpr int propCount = 3;
constexpr int kiCount = 7;
constexpr int auraCount = 6;
constexpr int bossAttackCount = 3;
// The art of skill k of every hero, in skill order.
constexpr const char* skillArt[] = {"bullet", "orb", "beam", "nova"};

// A hero's path ends in a slash, as there is always more to follow; a planet's does not, because
// "planet/2" is itself the name of the picture that goes into earthSprite.
std::string heroPath(int hero) { return "hero/" + std::to_string(hero) + "/"; }
std::string planetPath(int planet) { return "planet/" + std::to_string(planet); }

// hero/<id>/<form>/<picture> for the three forms.
ArraySprite byForm(const ArtLibrary& art, int hero, const char* picture) {
    // The position in the row is the form: for hero 1 and "full" the row holds "hero/1/0/full",
    // "hero/1/1/full" and "hero/1/2/full".
    ArraySprite row;
    for (int form = 0; form < formCount; ++form)
        row.listSprite.push_back(art.sprite(heroPath(hero) + std::to_string(form) + "/" + picture));
    return row;
}

void fillSprites(game::SpriteManager& m, const GameData& data, const ArtLibrary& art) {
    // Everything filled below by push_back is emptied first, so filling the same manager again
    // replaces its entries. A new list has to be added here too, or its indices would shift on a
    // second fill.
    for (auto* list : {&m.circleSprite, &m.earthSprite, &m.planet, &m.boss, &m.botBG, &m.mountainBG,
                       &m.avatarBoardBoss, &m.kiPlayer})
        list->clear();
    for (auto* rows : {&m.stage, &m.avatarPlayer, &m.avatarFullPlayer, &m.skillPlayer, &m.avatarPlayerGame, &m.mainBG,
                       &m.objectList, &m.avatarBoardPlayer})
        rows->clear();
    for (int hero = 0; hero < data.heroCount(); ++hero) {
        m.circleSprite.push_back(art.sprite(heroPath(hero) + "circle"));
        m.avatarPlayer.push_back(byForm(art, hero, "portrait"));
        m.avatarFullPlayer.push_back(byForm(art, hero, "full"));
        m.avatarPlayerGame.push_back(byForm(art, hero, "figure"));
        m.avatarBoardPlayer.push_back(byForm(art, hero, "avatar"));
        ArraySprite icons;
        // The row is as long as this hero's own skill list, so rows may differ in length. The
        // roster needs a valid character for each index below heroCount().
        const std::size_t skills = data.roster.charList[hero]->listSkill.size();
        for (std::size_t k = 0; k < skills; ++k)
            icons.listSprite.push_back(art.sprite(heroPath(hero) + "skill/" + std::to_string(k)));
        m.skillPlayer.push_back(std::move(icons));
    }
    for (int p = 0; p < data.planetCount(); ++p) {
        const std::string place = planetPath(p);
        const std::string n = std::to_string(p);
        m.earthSprite.push_back(art.sprite(place));
        m.planet.push_back(art.sprite(place + "/vista"));
        // Position 0 is the normal stage picture and position 1 the boss stage's; swapping them
        // would swap the two for readers of the row.
        m.stage.push_back({{art.sprite("stage/" + n + "/normal"), art.sprite("stage/" + n + "/boss")}});
        m.boss.push_back(art.sprite("boss/" + n + "/portrait"));
        m.avatarBoardBoss.push_back(art.sprite("boss/" + n + "/avatar"));
        m.botBG.push_back(art.sprite(place + "/ground"));
        m.mountainBG.push_back(art.sprite(place + "/mountains"));
        ArraySprite backdrops;
        // One backdrop per stage of this planet, so mainBG is indexed by planet and then by stage.
        for (int s = 0; s < data.stageCount(p); ++s)
            backdrops.listSprite.push_back(art.sprite(place + "/backdrop/" + std::to_string(s)));
        m.mainBG.push_back(std::move(backdrops));
        ArraySprite props;
        for (int k = 0; k < propCount; ++k) props.listSprite.push_back(art.sprite(place + "/prop/" + std::to_string(k)));
        m.objectList.push_back(std::move(props));
    }
    m.lockImg = art.sprite("ui/lock");
    for (int k = 0; k < kiCount; ++k) m.kiPlayer.push_back(art.sprite("ki/" + std::to_string(k)));
}

engine::Ref<engine::SceneObject> picture(engine::Runtime& runtime, const ArtLibrary& art, const std::string& name) {
    // The art name doubles as the template's name, so "aura/3" is both the picture looked up and
    // the object made. The runtime owns the template; the caller gets a Ref to it.
    engine::SceneObject& made = runtime.createTemplate(name);
    made.add<engine::SpriteRenderer>().sprite = art.sprite(name);
    return made.ref();
}

void fillSkills(game::SkillManager& m, engine::Runtime& runtime, const GameData& data, const ArtLibrary& art) {
    m.playerList.clear();
    m.listSkillBoss.clear();
    m.listSkillPlayer.clear();
    m.effSaiyaList.clear();
    for (int hero = 0; hero < data.heroCount(); ++hero) {
        const std::string path = heroPath(hero);
        SkillPrefab figures;
        for (int form = 0; form < formCount; ++form)
            figures.skill.push_back(picture(runtime, art, path + std::to_string(form) + "/figure"));
        m.playerList.push_back(std::move(figures));
        SkillPrefab shots;
        // skillArt has four names and is indexed by skill, so a hero may have at most four skills
        // here; a fifth needs a name added to that array first.
        const std::size_t skills = data.roster.charList[hero]->listSkill.size();
        for (std::size_t k = 0; k < skills; ++k) shots.skill.push_back(picture(runtime, art, path + skillArt[k]));
        m.listSkillPlayer.push_back(std::move(shots));
    }
    for (int p = 0; p < data.planetCount(); ++p) {
        SkillPrefab attacks;
        // Attack k of planet p lands at listSkillBoss[p].skill[k], the place where code that gives
        // the attacks their behaviour must look for it.
        for (int k = 0; k < bossAttackCount; ++k)
            attacks.skill.push_back(picture(runtime, art, "bossattack/" + std::to_string(p) + "/" + std::to_string(k)));
        m.listSkillBoss.push_back(std::move(attacks));
    }
    for (int k = 0; k < auraCount; ++k) m.effSaiyaList.push_back(picture(runtime, art, "aura/" + std::to_string(k)));
    m.effSkill1 = picture(runtime, art, "fx/spark");
    m.effBossDied = picture(runtime, art, "fx/blast");
    m.effShitBay = picture(runtime, art, "fx/explosion");
    m.effUfo = picture(runtime, art, "fx/burst");
    m.coin = picture(runtime, art, "pickup/gold");
}

Sound sound(const SoundBank& bank, const std::string& name) { return Sound{bank.clip(name)}; }

void fillSounds(Varno::SoundManager& manager, const GameData& data, const SoundBank& bank) {
    manager.background = sound(bank, "music_menu");
    manager.bgInGame = sound(bank, "music_battle");
    manager.button = sound(bank, "button");
    // Field and clip names differ here: the coin sound plays the clip called "click".
    manager.coin = sound(bank, "click");
    manager.gameOver = sound(bank, "gameOver");
    manager.tick = sound(bank, "tick");
    manager.refused = sound(bank, "refused");
    manager.rewarded = sound(bank, "rewarded");
    manager.unlock = sound(bank, "unlock");
    manager.explore = sound(bank, "explore");
    manager.skill2 = sound(bank, "skill2");
    manager.skill3 = sound(bank, "skill3");
    manager.skill4 = sound(bank, "skill4");
    manager.listPlayerSound.clear();
    for (int hero = 0; hero < data.heroCount(); ++hero) {
        const std::string name = "hero" + std::to_string(hero) + "_";
        Varno::SoundManager::PlayerSound voice;
        voice.die = sound(bank, name + "die");
        voice.beginRound = sound(bank, name + "beginRound");
        voice.unlock = sound(bank, name + "unlock");
        // From here on the hero's voice uses clips shared by all heroes; the three above are the
        // hero's own, such as "hero2_die".
        voice.completeRound1 = sound(bank, "win");
        voice.completeRound2 = sound(bank, "win");
        voice.hit1 = sound(bank, "hit");
        voice.hit2 = sound(bank, "hit");
        voice.skill = sound(bank, "skill2");
        manager.listPlayerSound.push_back(std::move(voice));
    }
    manager.listBossSound.clear();
    for (int planet = 0; planet < data.planetCount(); ++planet) {
        const std::string name = "boss" + std::to_string(planet) + "_";
        // The two sounds are given by position, begin before dead, so their order must follow the
        // fields of the boss sound type.
        manager.listBossSound.push_back({sound(bank, name + "begin"), sound(bank, name + "dead")});
    }
}

}  // namespace

void Catalogues::create(engine::Runtime& runtime, const GameData& data, const ArtLibrary& art, const SoundBank& sounds) {
    // The result holds references to the managers just made, so filling them through it changes
    // the services themselves.
    const game::StateServices::Catalogues made = game::StateServices::create(runtime, data);
    fillSprites(made.sprites, data, art);
    fillSounds(made.sounds, data, sounds);
}

game::SkillManager& Catalogues::createSkillManager(engine::Runtime& runtime, const GameData& data,
                                                  const ArtLibrary& art) {
    // The manager is filled before it is returned, so the caller can go straight on to add
    // behaviour to its templates.
    game::SkillManager& made = game::StateServices::createSkillManager(runtime);
    fillSkills(made, runtime, data, art);
    return made;
}

}  // namespace content
