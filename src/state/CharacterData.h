#pragma once

#include "state/ManualSingletonMonoDontDestroyOnLoad.h"
#include "state/Records.h"

#include <string>

namespace game {

// The hero roster, the selected hero and the boss list, kept across scenes. Reads and writes the roster
// document ("Key_Char") and the boss document ("Key_Boss"), merges new tuning values of the scene's roster
// into the stored one, and steps through the unlocked heroes.
//
// Hero records are shared: currentChar keeps the record it was pointed at, with its values, when a read
// replaces listChar with fresh records, until a selection points it into the new list. posChar always
// indexes the current listChar, so listChar.charList[posChar] shows the latest stored values.
class CharacterData : public ManualSingletonMonoDontDestroyOnLoad<CharacterData> {
public:
    ListChar listChar;
    CharacterRef currentChar = std::make_shared<Character>();
    int posChar = 0;
    ListBoss dataBoss;
    Boss currentBoss;          // the boss of the planet being played (a copy: boss records never change)
    std::string DataText;      // the JSON text last written or read here

    // The scene's roster and boss list: they fill listChar and dataBoss, select the hero at index 0, and
    // are what the game goes on with when a stored document cannot be used.
    void useSceneData(const ListChar& roster, const ListBoss& bosses);

    // Select the next / previous unlocked hero, wrapping around. With no unlocked hero at all the
    // selection stays as it is and a log line says so.
    void NextPlayer();
    void BackPlayer();
    // Selects the last unlocked hero of the roster, as the hero selection opens. Returns false, and leaves the
    // selection as it is, when no hero is unlocked.
    bool selectLastUnlocked();
    // A battle is never fought with a locked hero (one tapped on the shop's board, say): the last unlocked
    // hero takes its place, and a log line says so.
    void keepUnlockedHeroForBattle();
    // How many heroes are unlocked: with one or none the arrows have nowhere to go.
    int UnlockedCount() const;
    // The selected hero's form index: 0 NORMAL, 1 CHAMP, 2 any other level.
    int CheckPlayer() const;
    // The selected hero's skill-level tier, 0..3, from the sum of its skills' levels.
    int CheckEffect() const;

    void SaveDataBase();
    void ReadDataBase();
    void SaveDataBaseBoss();
    void ReadDataBaseBoss();
    void SaveNewData(const ListChar& list);
    // The roster version merge. The argument is not used: the new tuning values are always this service's
    // own listChar.
    void UpdateDataPlayerFrom(const ListChar& list1);

private:
    void step(int direction);
    std::string storedRosterProblem(const ListChar& stored) const;

    ListChar sceneRoster_;
    ListBoss sceneBosses_;
};

}  // namespace game
