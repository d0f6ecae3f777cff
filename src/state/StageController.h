#pragma once

#include "platform/engine/Sequence.h"
#include "state/ManualSingletonMonoDontDestroyOnLoad.h"
#include "state/Records.h"

#include <functional>
#include <string>

namespace game {

// Where the player is: the planet and stage being shown or played, the layout of planets and stages and the
// progress of each, kept across scenes. Unlocks the next stage or planet when a stage is won and stores the
// progress ("Key_Player"), hands a won battle over to the win panel, carries the flags that tell the menu
// which panel to open when the battle is left, and keeps the two bean stocks ("Key_Health", "Key_Mana").
class StageController : public ManualSingletonMonoDontDestroyOnLoad<StageController> {
public:
    static constexpr float winPanelDelaySeconds = 3;
    static constexpr int seededBeans = 2;

    ListDataPlanet listDataPlanet;   // progress of every planet and stage
    ListLoadStage listStage;         // the planet and stage layout
    Stage stageNow;                  // the stage being played
    int currentPlanet = 0;
    int currentStage = 0;
    int numEnemy = 0;                // enemies spawned in this battle so far
    int numDauDo = 0;                // red (health) beans
    int numDauXanh = 0;              // green (mana) beans
    bool isChooseStage = false;      // the battle was left for the stage list
    bool isChoosePlanet = false;     // a planet's last stage was won: the menu opens the planet carousel
    bool isChoosePlayer = false;     // the battle was left for the hero selection
    std::string textSave;            // the JSON text last written here
    // Whether the disk took the last progress written: a win it refused still counts in this run, the next
    // progress written carries it, and the win panel tells the player.
    bool progressSaved = true;

    // What a won stage sets off in the parts above the progression, wired by the scene builders: the ad
    // service's interstitial, the battle's spawners stopped, and the opener of the won battle's win panel
    // (taken when the stage is won, so that a later battle's panel never opens). An empty hook does nothing.
    struct WonStageHooks {
        std::function<void()> showInterstitial;
        std::function<void()> stopSpawning;
        std::function<std::function<void()>()> winPanelOpener;
    };
    WonStageHooks onStageWon;

    // The scene's layout and initial progress: they fill listStage and listDataPlanet, and are what the game
    // goes on with when a stored document cannot be used.
    void useSceneData(const ListLoadStage& layout, const ListDataPlanet& progress);

    // Marks the stage won and opens the next stage, or after a planet's last stage the next planet; stores
    // the progress.
    void UnlockNextStageOnList(int idPlanet, int idStage);
    // Marks planet id won and opens planet id + 1 with its first stage; stores nothing.
    void UnlockNextPlanetOnList(int id);
    // Ends a won battle: interstitial, spawners stopped, on to the next planet after a planet's last stage,
    // and the win panel 3 seconds later.
    void GoNextStage();
    // The wait before the win panel of the battle that was won; nothing shows if that battle is gone.
    engine::Sequence DelayLoadSceen();

    void SaveDataPlayer();
    void ReadDataPlayer();
    void SaveAllPlanetInfo();
    void LoadAllListPlanet();
    // listStage becomes a new layout with the planets of list, in order.
    void GetListFrom(const ListLoadStage& list);

    void SaveDauData();
    void ReadDauData();
    void LoadInFirstTime();

    // Stops the music and loads the battle.
    void LoadSceenPlay();

private:
    ListLoadStage sceneLayout_;
    ListDataPlanet sceneProgress_;
};

}  // namespace game
