#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "state/ManualSingletonMono.h"
#include "state/Records.h"

#include <array>
#include <vector>

namespace game {

// The menu's controller of the planets and stages. Its start-up brings the stored game state up to date and
// reads it back before anything in the menu uses it: the first launch seeds the store from the scene's data,
// later ones merge new roster tuning values. It builds the carousel's planet objects and moves them, builds
// the stage list of the shown planet and works out how much of a planet is done.
class StageManager : public ManualSingletonMono<StageManager> {
public:
    std::vector<engine::Ref<engine::SceneObject>> simpleBtn;   // 0: the planet object (carries a sprite renderer)
    // The stage list's entries: the first stage, the second, then the even and the odd ones after them. An
    // entry carries a GroupButton whose button carries the StageButton.
    std::array<engine::Ref<engine::SceneObject>, 4> stageBtn;
    engine::Ref<engine::SceneObject> contentStage;             // where the stage entries go
    ListLoadStage listLoadStage;                               // the planets and their stages, as in the scene
    std::vector<engine::Ref<engine::SceneObject>> listPlanetBtn;       // built: planet objects by planet index
    std::vector<engine::Ref<engine::SceneObject>> listStageBtn;        // built: the stage buttons shown
    std::vector<engine::Ref<engine::SceneObject>> listGroupStageBtn;   // built: the entries holding them
    engine::Ref<engine::SceneObject> popupStage;               // hidden when the planets are built
    float recPosX = 7;          // planets beside the shown one stand this far left and right of it
    float percentPlanet = 0;    // the last progress worked out, 0..100
    int isFirst = 0;            // the first-launch marker as read at start-up

    void start() override;

    // The menu start-up.
    void Reset();
    // The first-launch marker ("IsFirt"); reading it stores 0 when it is missing.
    int CheckFirstKey();
    // Stores the marker when it differs from the stored one.
    void CheckFirstKey(int value);

    void CreateAllEarth();
    // One planet object per planet, the first in the middle and the others to its right; locked planets dark.
    void CreateEarth(const engine::SceneObject& btn);
    void EarthMoveMid(engine::SceneObject& obj);
    void EarthMoveRight(engine::SceneObject& obj);
    void EarthMoveLeft(engine::SceneObject& obj);
    // percentPlanet becomes the share of p's stages that are completed.
    void GetCurrentPercent(const ListDataMap& p);
    // The stage list of the current planet, replacing the one shown.
    void CreateAllStage();

private:
    void CreateListStage(const std::array<engine::Ref<engine::SceneObject>, 4>& obj, engine::SceneObject& content);
    void RemoveStageList();
};

}  // namespace game
