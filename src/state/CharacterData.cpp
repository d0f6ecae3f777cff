/*
 * Moves the hero selection over the unlocked records of listChar and carries the roster and the
 * boss list between memory and the store. useSceneData comes first: its private copies give the
 * lengths a stored document must match and stand in when one is refused. Roster and boss calls
 * share DataText, so it holds whichever document went last. UpdateDataPlayerFrom merges into the
 * stored roster only and leaves listChar as it was, so ReadDataBase has to follow it before any
 * SaveDataBase, which would otherwise write the unmerged listChar over the result.
 */
#include "state/CharacterData.h"

#include "platform/engine/Log.h"
#include "state/DocumentChecks.h"
#include "state/KEY.h"
#include "state/StoredDocument.h"

#include <cstdint>

namespace game {

namespace {
constexpr std::string_view sceneRosterName = "the scene's roster";
constexpr std::string_view sceneBossesName = "the scene's boss list";
}  // namespace

void CharacterData::useSceneData(const ListChar& roster, const ListBoss& bosses) {
    // Copied twice because hero records are shared pointers: changes made to listChar during play
    // must not reach the copy kept as fallback.
    sceneRoster_ = deepCopy(roster);
    sceneBosses_ = bosses;
    listChar = deepCopy(roster);
    dataBoss = bosses;
    posChar = 0;
    if (!listChar.charList.empty()) currentChar = listChar.charList.front();
}

void CharacterData::NextPlayer() { step(+1); }

void CharacterData::BackPlayer() { step(-1); }

// Moves at least one step, skipping locked heroes; after one full pass without an unlocked hero it gives up
// and leaves the selection as it was.
void CharacterData::step(int direction) {
    const int count = static_cast<int>(listChar.charList.size());
    int at = posChar;
    // The pass ends on the starting hero itself, so a lone unlocked hero is selected again. With
    // three heroes, posChar 2 and direction +1, at goes to 3, wraps to 0, and if hero 0 is locked
    // moves on to 1.
    for (int tried = 0; tried < count; ++tried) {
        at += direction;
        if (at >= count) at = 0;
        if (at < 0) at = count - 1;
        if (!listChar.charList[at]->isLocked) {
            posChar = at;
            currentChar = listChar.charList[at];
            return;
        }
    }
    engine::logWarning("no unlocked hero to select; the selection stays on hero " + std::to_string(posChar));
}

bool CharacterData::selectLastUnlocked() {
    // The index is signed so that it can drop below 0 and end the loop; an empty roster starts at
    // -1.
    for (int at = static_cast<int>(listChar.charList.size()) - 1; at >= 0; --at) {
        if (listChar.charList[at]->isLocked) continue;
        posChar = at;
        currentChar = listChar.charList[at];
        return true;
    }
    return false;
}

void CharacterData::keepUnlockedHeroForBattle() {
    const auto& heroes = listChar.charList;
    // Kept because selectLastUnlocked overwrites posChar, and the log line names both heroes.
    const int chosen = posChar;
    if (chosen >= 0 && chosen < static_cast<int>(heroes.size()) && !heroes[chosen]->isLocked) return;
    if (selectLastUnlocked())
        engine::logWarning("hero " + std::to_string(chosen) + " is locked; the battle starts with hero " +
                           std::to_string(posChar));
    else
        engine::logWarning("hero " + std::to_string(chosen) + " is locked and no hero is unlocked");
}

int CharacterData::CheckPlayer() const {
    switch (currentChar->stateLevel) {
        case LEVEL::NORMAL: return 0;
        case LEVEL::CHAMP: return 1;
        default: return 2;
    }
}

int CharacterData::CheckEffect() const {
    const auto& skills = currentChar->listSkill;
    const std::int64_t n = static_cast<std::int64_t>(skills.size());
    std::int64_t s = 0;
    for (const Skill& skill : skills) s += skill.level;
    // Comparing the sum with multiples of the skill count tests the average level without
    // dividing. Levels 5, 6 and 7 sum to 18, which reaches 6 * 3 and gives tier 2; the same 18
    // over four skills falls short of 24 and gives tier 1.
    if (s >= 9 * n) return 3;
    if (s >= 6 * n) return 2;
    if (s >= 3 * n) return 1;
    return 0;
}

void CharacterData::SaveDataBase() { DataText = StoredDocument::save(KEY::KEY_CHAR, listChar); }

void CharacterData::SaveNewData(const ListChar& list) { DataText = StoredDocument::save(KEY::KEY_CHAR, list); }

void CharacterData::SaveDataBaseBoss() { DataText = StoredDocument::save(KEY::KEY_BOSS, dataBoss); }

std::string CharacterData::storedRosterProblem(const ListChar& stored) const {
    if (std::string problem = DocumentChecks::roster(stored); !problem.empty()) return problem;
    // Every per-hero list of the game is as long as the scene's roster.
    // A shorter one would be saved back with the missing heroes gone for good.
    if (stored.charList.size() != sceneRoster_.charList.size())
        return "charList has " + std::to_string(stored.charList.size()) + " heroes; the game has " +
               std::to_string(sceneRoster_.charList.size());
    return {};
}

void CharacterData::ReadDataBase() {
    auto stored = StoredDocument::load<ListChar>(KEY::KEY_CHAR, DataText, sceneRosterName,
                                                 [this](const ListChar& r) { return storedRosterProblem(r); },
                                                 StoredDocument::Members::Every);
    listChar = stored ? std::move(*stored) : deepCopy(sceneRoster_);
}

void CharacterData::ReadDataBaseBoss() {
    const std::size_t planets = sceneBosses_.listBoss.size();
    auto stored = StoredDocument::load<ListBoss>(KEY::KEY_BOSS, DataText, sceneBossesName,
                                                 [planets](const ListBoss& b) { return DocumentChecks::bosses(b, planets); });
    dataBoss = stored ? std::move(*stored) : sceneBosses_;
}

void CharacterData::UpdateDataPlayerFrom(const ListChar& /*list1*/) {
    std::string text;
    // Read into a local text, so DataText changes only if the merge is saved.
    auto read = StoredDocument::load<ListChar>(KEY::KEY_CHAR, text, "nothing merged",
                                               [this](const ListChar& r) { return storedRosterProblem(r); },
                                               StoredDocument::Members::Every);
    if (!read) return;
    ListChar& stored = *read;
    const ListChar& tuning = listChar;
    // Any difference counts, a lower version too; the stamp below makes the next merge with the
    // same tuning a no-op.
    if (stored.version == tuning.version) return;
    stored.version = tuning.version;
    for (const CharacterRef& hero : stored.charList) {
        if (hero->id < 0 || hero->id >= static_cast<int>(tuning.charList.size())) {
            engine::logWarning("stored hero " + std::to_string(hero->id) +
                               " has no entry in the roster's new tuning values; it keeps its own");
            continue;
        }
        const Character& from = *tuning.charList[hero->id];
        // Only tuning is taken over; locks, form, skill levels and current health and mana stay as
        // stored.
        hero->price = from.price;
        hero->info = from.info;
        hero->maxHealth = from.maxHealth;
        hero->addHealth = from.addHealth;
        hero->maxMana = from.maxMana;
        hero->addMana = from.addMana;
        hero->coinHealUp = from.coinHealUp;
        hero->coinManaUp = from.coinManaUp;
        hero->maxUpgrade = from.maxUpgrade;
    }
    SaveNewData(stored);
}

int CharacterData::UnlockedCount() const {
    int n = 0;
    for (const auto& c : listChar.charList) n += c && !c->isLocked ? 1 : 0;
    return n;
}

}  // namespace game
