#pragma once

// The game's records: heroes, skills, bosses, planets, stages and map progress, and the roots of the four
// stored documents. They are plain data; the services that own them read and write their fields directly.
//
// Every game class lives in namespace `game`, except the wallet and the sound manager, which live in
// namespace `Varno` (Varno::CoinManager, Varno::SoundManager).
//
// Each record is declared once to the JSON glue, in declaration order: that order is the member order of
// the stored documents, and the names are the member names. Enumerations are stored as their integers.

#include "platform/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A hero's form level; its value picks element 0, 1 or 2 of the hero's three-sprite arrays.
enum class LEVEL : int { NORMAL = 0, CHAMP = 1, SUPER = 2 };

// Progress of a planet or a stage.
enum class State : int { LOCKED = 0, UNLOCKED = 1, COMPLETED = 2 };

}  // namespace game

// Declared before the records use them, so a stored integer outside these ranges is refused.
LS_JSON_ENUM(game::LEVEL, game::LEVEL::NORMAL, game::LEVEL::SUPER)
LS_JSON_ENUM(game::State, game::State::LOCKED, game::State::COMPLETED)

namespace game {

struct Skill {
    int id = 0;
    std::string name;
    float coinUpgrade = 0;
    int mana = 0;
    int maxLevel = 0;
    int level = 0;
    int damage = 0;
    int addDamage = 0;
    bool operator==(const Skill&) const = default;
};
LS_JSON_RECORD(Skill, id, name, coinUpgrade, mana, maxLevel, level, damage, addDamage)

struct Character {
    int id = 0;
    std::string name;
    std::string info;
    int currentStar = 0;
    int maxStar = 0;
    bool isLocked = false;
    float price = 0;
    float health = 0;
    float addHealth = 0;
    float maxHealth = 0;
    float coinHealUp = 0;
    float mana = 0;
    float addMana = 0;
    float maxMana = 0;
    float coinManaUp = 0;
    float damage = 0;
    float timeMove = 0;
    int maxUpgrade = 0;
    int level = 0;
    LEVEL stateLevel = LEVEL::NORMAL;
    std::vector<Skill> listSkill;
    bool operator==(const Character&) const = default;
};
LS_JSON_RECORD(Character, id, name, info, currentStar, maxStar, isLocked, price, health, addHealth, maxHealth,
               coinHealUp, mana, addMana, maxMana, coinManaUp, damage, timeMove, maxUpgrade, level, stateLevel,
               listSkill)

// Heroes are shared records: the selected hero (CharacterData::currentChar) keeps the record it was given
// alive and unchanged when a document read replaces the roster with fresh records. A roster never holds an
// empty slot: its records come from the JSON reader, the scene data and deepCopy only.
using CharacterRef = std::shared_ptr<Character>;

// A roster document holds hero objects; in memory each one is a shared record.
void to_json(engine::json::Json& out, const CharacterRef& hero);
void from_json(const engine::json::Json& in, CharacterRef& hero);

struct ListChar {
    float version = 0;
    std::vector<CharacterRef> charList;
};
LS_JSON_RECORD(ListChar, version, charList)

// A roster with fresh records equal to the given ones (nothing shared with it).
ListChar deepCopy(const ListChar& roster);

struct SkillBoss {
    int id = 0;
    int damage = 0;
    int countBullet = 0;
    bool operator==(const SkillBoss&) const = default;
};
LS_JSON_RECORD(SkillBoss, id, damage, countBullet)

struct Boss {
    int id = 0;
    std::string name;
    float coin = 0;
    float health = 0;
    std::vector<SkillBoss> listSkill;
    bool operator==(const Boss&) const = default;
};
LS_JSON_RECORD(Boss, id, name, coin, health, listSkill)

struct ListBoss {
    std::vector<Boss> listBoss;
    bool operator==(const ListBoss&) const = default;
};
LS_JSON_RECORD(ListBoss, listBoss)

struct Stage {
    int id = 0;
    int maxUfo = 0;
    bool operator==(const Stage&) const = default;
};
LS_JSON_RECORD(Stage, id, maxUfo)

struct Planet {
    int id = 0;
    std::vector<Stage> listStage;
    bool operator==(const Planet&) const = default;
};
LS_JSON_RECORD(Planet, id, listStage)

struct ListLoadStage {
    std::vector<Planet> listPlanet;
    bool operator==(const ListLoadStage&) const = default;
};
LS_JSON_RECORD(ListLoadStage, listPlanet)

struct Map {
    int id = 0;
    State state = State::LOCKED;
    bool operator==(const Map&) const = default;
};
LS_JSON_RECORD(Map, id, state)

struct ListDataMap {
    int id = 0;
    State state = State::LOCKED;
    std::vector<Map> listMap;
    bool operator==(const ListDataMap&) const = default;
};
LS_JSON_RECORD(ListDataMap, id, state, listMap)

struct ListDataPlanet {
    std::vector<ListDataMap> listDataPlanet;
    bool operator==(const ListDataPlanet&) const = default;
};
LS_JSON_RECORD(ListDataPlanet, listDataPlanet)

}  // namespace game
