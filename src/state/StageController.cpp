/*
 * Holds the stage layout, the player's progress and two bean counts, and moves them to and from
 * the preference store. useSceneData comes first, as it sets the fallbacks for documents that
 * cannot be loaded; the layout is then loaded before the progress, which is checked against it. A
 * win is handled in two independent steps: UnlockNextStageOnList changes and saves the progress,
 * while GoNextStage moves the current selection and opens the win panel after a delay.
 */
#include "state/StageController.h"

#include "audio/SoundManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/DocumentChecks.h"
#include "state/KEY.h"
#include "state/Preferences.h"
#include "state/StoredDocument.h"

namespace game {

namespace {
constexpr std::string_view sceneProgressName = "the scene's initial progress";
constexpr std::string_view sceneLayoutName = "the scene's planet and stage layout";
}  // namespace

void StageController::useSceneData(const ListLoadStage& layout, const ListDataPlanet& progress) {
    // Kept apart from the working copies, which change during play, so a failed read can still
    // return to the scene's data.
    sceneLayout_ = layout;
    sceneProgress_ = progress;
    listStage = layout;
    listDataPlanet = progress;
}

// Both arguments are matched against record ids, but the next stage is the next position in the
// list. With stages 0, 1, 2, winning 1 completes it and unlocks 2; winning 2 finds no successor
// and moves on to the next planet.
void StageController::UnlockNextStageOnList(int idPlanet, int idStage) {
    for (ListDataMap& planet : listDataPlanet.listDataPlanet) {
        if (planet.id != idPlanet) continue;
        const std::size_t count = planet.listMap.size();
        for (std::size_t k = 0; k < count; ++k) {
            if (planet.listMap[k].id != idStage) continue;
            planet.listMap[k].state = State::COMPLETED;
            // Replaying a stage opens the next one again, even when it was won already.
            if (k + 1 < count)
                planet.listMap[k + 1].state = State::UNLOCKED;
            else
                UnlockNextPlanetOnList(idPlanet);
        }
    }
    SaveDataPlayer();
}

// The next planet is the one whose id is one higher, wherever it stands in the list; without one,
// only the completion is recorded. Changes memory only: the calling UnlockNextStageOnList saves
// afterwards.
void StageController::UnlockNextPlanetOnList(int id) {
    for (ListDataMap& planet : listDataPlanet.listDataPlanet) {
        if (planet.id == id) {
            planet.state = State::COMPLETED;
        } else if (planet.id == id + 1) {
            // A planet without stages is still unlocked, but front() must not be called on its
            // empty list.
            if (!planet.listMap.empty()) planet.listMap.front().state = State::UNLOCKED;
            planet.state = State::UNLOCKED;
        }
    }
}

void StageController::GoNextStage() {
    // Unset hooks are skipped. These two run before the planet is checked, so they also happen
    // when the selection is out of range.
    if (onStageWon.showInterstitial) onStageWon.showInterstitial();
    if (onStageWon.stopSpawning) onStageWon.stopSpawning();

    const int planets = static_cast<int>(listStage.listPlanet.size());
    if (currentPlanet < 0 || currentPlanet >= planets) {
        engine::logError("GoNextStage: planet " + std::to_string(currentPlanet) + " is not one of the " +
                         std::to_string(planets) + " planets of the layout; the planet and stage stay as they are");
        startSequence(DelayLoadSceen());
        return;
    }
    const int stages = static_cast<int>(listStage.listPlanet[currentPlanet].listStage.size());
    // With five stages, currentStage 3 gives 4 and ends here with the selection unchanged;
    // currentStage 4 gives 5 and goes on to the planet step below.
    if (currentStage + 1 != stages) {
        engine::logDebug("Here");
        startSequence(DelayLoadSceen());
        return;
    }
    engine::logDebug("Go in here");
    // After the last planet there is nowhere to go on to: the player stays on its last stage, so a replay
    // from the win panel plays that stage again.
    if (currentPlanet + 1 < planets) {
        currentPlanet += 1;
        currentStage = 0;
    }
    startSequence(DelayLoadSceen());
    // Set after the last planet too, where the selection itself did not move.
    isChoosePlanet = true;
}

engine::Sequence StageController::DelayLoadSceen() {
    // The panel belongs to the battle that was won; a later battle's must not open.
    const std::function<void()> openWinPanel = onStageWon.winPanelOpener ? onStageWon.winPanelOpener() : nullptr;
    co_await engine::waitSeconds(winPanelDelaySeconds);
    // Empty when no opener was set or it supplied nothing; the sequence then just ends.
    if (openWinPanel) openWinPanel();
}

void StageController::SaveDataPlayer() {
    progressSaved = engine::writesHeld(engine::Runtime::current().prefs(),
                                       [this] { textSave = StoredDocument::save(KEY::KEY_PLAYER, listDataPlanet); });
}

void StageController::ReadDataPlayer() {
    std::string text;
    const ListLoadStage& layout = listStage;
    auto stored = StoredDocument::load<ListDataPlanet>(
        KEY::KEY_PLAYER, text, sceneProgressName,
        [&layout](const ListDataPlanet& p) { return DocumentChecks::progress(p, layout); });
    // The stored document is moved out, but the fallback is copied, so it stays intact for later
    // reads.
    listDataPlanet = stored ? std::move(*stored) : sceneProgress_;
}

void StageController::SaveAllPlanetInfo() {
    textSave = StoredDocument::save(KEY::KEY_PLANET, listStage);
    engine::logDebug(textSave);
}

void StageController::LoadAllListPlanet() {
    std::string text;
    auto stored = StoredDocument::load<ListLoadStage>(KEY::KEY_PLANET, text, sceneLayoutName,
                                                      [](const ListLoadStage& l) { return DocumentChecks::layout(l); });
    listStage = stored ? std::move(*stored) : sceneLayout_;
}

// The copy is completed before listStage is replaced, so the argument may be listStage itself.
void StageController::GetListFrom(const ListLoadStage& list) {
    ListLoadStage layout;
    for (const Planet& planet : list.listPlanet) layout.listPlanet.push_back(planet);
    listStage = std::move(layout);
}

void StageController::SaveDauData() {
    engine::PreferenceStore& prefs = engine::Runtime::current().prefs();
    prefs.setInt(KEY::KEY_HEAL, numDauDo);
    prefs.setInt(KEY::KEY_MANA, numDauXanh);
}

void StageController::ReadDauData() {
    // Read through Preferences, so a value of another kind is kept aside and the count becomes 0.
    numDauDo = Preferences::readInt(KEY::KEY_HEAL, 0);
    numDauXanh = Preferences::readInt(KEY::KEY_MANA, 0);
}

void StageController::LoadInFirstTime() {
    // Replaces both counts in memory and in the store, whatever they held; calling this later
    // would reset the player's stock.
    numDauDo = seededBeans;
    numDauXanh = seededBeans;
    SaveDauData();
}

void StageController::LoadSceenPlay() {
    // Without a registered sound manager there is no music to stop here, and the scene is loaded
    // all the same.
    if (auto sound = Varno::SoundManager::Instance()) sound->StopMusic();
    engine::loadScene("PlayTest");
}

}  // namespace game
