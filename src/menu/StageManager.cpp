/*
 * Prepares the stored game at start-up, then builds the menu's planets and stage entries from the
 * scene's layout and the player's progress. The layout comes from listLoadStage, the progress and
 * the current planet from StageController, and the two are matched by ids and indexes. Reset has
 * to come before the building, which reads the progress it loads. A tap on an open stage writes
 * the choice into the shared controllers and then opens the popup, which reads it back from there.
 */
#include "menu/StageManager.h"

#include "menu/UIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/CharacterData.h"
#include "state/GroupButton.h"
#include "state/KEY.h"
#include "state/Preferences.h"
#include "state/SpriteManager.h"
#include "state/StageButton.h"
#include "state/StageController.h"
#include "state/StoredDocument.h"

#include <string>

namespace game {

namespace {

constexpr engine::Color lockedPlanetTint{0.094f, 0.094f, 0.094f, 1};

// The entry template of a stage: the first and second stages have their own, then even and odd alternate.
std::size_t templateFor(int id) {
    // Ids count from 0, so ids 2, 4 and 6 take template 2 while ids 3, 5 and 7 take template 3.
    if (id == 0 || id == 1) return static_cast<std::size_t>(id);
    return id % 2 != 0 ? 3 : 2;
}

// A tap on an unlocked stage: it becomes the stage to play, against its planet's boss, and its popup opens.
void chooseStage(const Stage& stage) {
    const auto stages = StageController::Instance();
    const auto characters = CharacterData::Instance();
    if (!stages || !characters) return;
    // The choice is stored before the popup opens, because PopupInfoMapShow reads currentStage
    // back from the controller.
    stages->currentStage = stage.id;
    stages->stageNow = stage;
    const auto& bosses = characters->dataBoss.listBoss;
    // A planet with no entry in the boss list leaves currentBoss as it was.
    if (stages->currentPlanet >= 0 && stages->currentPlanet < static_cast<int>(bosses.size()))
        characters->currentBoss = bosses[static_cast<std::size_t>(stages->currentPlanet)];
    if (auto menu = UIManager::Instance()) menu->PopupInfoMapShow();
}

void show(const engine::Ref<engine::ui::Image>& image, bool shown) {
    if (auto* i = image.get()) i->object().setActive(shown);
}

}  // namespace

// Only the object that Instance() returns runs the start-up, so a second copy in the scene does
// not seed or read the store again.
void StageManager::start() {
    if (Instance().get() == this) Reset();
}

// Works in two phases: bring the store up to date, then read it into memory. Both branches end in
// the same four reads, so a first launch gets its state from the store just as a later one does.
void StageManager::Reset() {
    const auto characters = CharacterData::Instance();
    const auto stages = StageController::Instance();
    if (!characters || !stages) {
        engine::logError("menu start-up: the scene has no CharacterData or StageController; nothing is read");
        return;
    }
    isFirst = CheckFirstKey();
    if (isFirst != 0) {
        characters->UpdateDataPlayerFrom(characters->listChar);
    } else {
        // The marker says first launch (missing, 0, or unreadable) but documents may be stored already: a
        // played game is kept aside before the seeding writes over it.
        const std::string why = "first launch (\"" + std::string(KEY::KEY_ISFIRST) + "\" reads 0)";
        for (const std::string_view key : {KEY::KEY_PLAYER, KEY::KEY_CHAR, KEY::KEY_BOSS})
            StoredDocument::keepBeforeReplacing(key, why);
        // The counts are set before SaveDauData, so that the seeded amounts are in place when it
        // runs.
        stages->numDauDo = StageController::seededBeans;
        stages->numDauXanh = StageController::seededBeans;
        stages->SaveDauData();
        stages->SaveDataPlayer();
        characters->SaveDataBase();
        characters->SaveDataBaseBoss();
        // Written last: the documents exist whenever the marker says they do.
        isFirst = 1;
        engine::Runtime::current().prefs().setInt(KEY::KEY_ISFIRST, isFirst);
    }
    stages->ReadDataPlayer();
    stages->ReadDauData();
    characters->ReadDataBase();
    characters->ReadDataBaseBoss();
}

int StageManager::CheckFirstKey() { return Preferences::readIntOrStore(KEY::KEY_ISFIRST, 0); }

void StageManager::CheckFirstKey(int value) {
    // A missing marker reads as 0 here, so passing 0 in that case writes nothing.
    if (value != Preferences::readInt(KEY::KEY_ISFIRST, 0))
        engine::Runtime::current().prefs().setInt(KEY::KEY_ISFIRST, value);
}

void StageManager::CreateAllEarth() {
    if (!simpleBtn.empty())
        if (auto* planet = simpleBtn.front().get()) CreateEarth(*planet);
    // The popup is hidden even when there is no planet template to build from.
    if (auto* popup = popupStage.get()) popup->setActive(false);
}

void StageManager::CreateEarth(const engine::SceneObject& btn) {
    const auto stages = StageController::Instance();
    const auto sprites = SpriteManager::Instance();
    if (!stages || !sprites) {
        engine::logError("menu: the scene has no StageController or SpriteManager; no planets are shown");
        return;
    }
    listPlanetBtn.clear();
    const auto& progress = stages->listDataPlanet.listDataPlanet;
    for (std::size_t i = 0; i < listLoadStage.listPlanet.size(); ++i) {
        const Planet& planet = listLoadStage.listPlanet[i];
        engine::SceneObject& earth = engine::instantiate(btn);
        earth.name = "Earth" + std::to_string(i);
        if (auto* look = earth.get<engine::SpriteRenderer>()) {
            // A planet past the end of the sprite table keeps the template's picture.
            if (i < sprites->earthSprite.size()) look->sprite = sprites->earthSprite[i];
            // A negative id turns into a huge unsigned value and fails the size test below, so it
            // is left untinted, as is a planet without a progress record.
            const auto id = static_cast<std::size_t>(planet.id);
            if (id < progress.size() && progress[id].state == State::LOCKED) look->color = lockedPlanetTint;
        }
        // This is only the starting layout, with planet 0 in the middle; UIManager places the
        // planets again when the carousel opens.
        if (planet.id == 0)
            EarthMoveMid(earth);
        else
            EarthMoveRight(earth);
        // One entry is added per planet, in the order of listPlanet, so the position here is the
        // planet index by which UIManager looks the objects up.
        listPlanetBtn.push_back(earth.ref());
    }
}

void StageManager::EarthMoveMid(engine::SceneObject& obj) { obj.transform().setPosition({0, 0, 0}); }

void StageManager::EarthMoveRight(engine::SceneObject& obj) { obj.transform().setPosition({recPosX, 0, 0}); }

void StageManager::EarthMoveLeft(engine::SceneObject& obj) { obj.transform().setPosition({-recPosX, 0, 0}); }

void StageManager::GetCurrentPercent(const ListDataMap& p) {
    int completed = 0;
    // The comparison counts as 1 or 0, so two completed stages out of four give 2 / 4 * 100 = 50.
    for (const Map& m : p.listMap) completed += m.state == State::COMPLETED;
    // In 32-bit reals, as the label shows them: one of three gives 33.33334.
    percentPlanet = static_cast<float>(completed) / static_cast<float>(p.listMap.size()) * 100.0f;
}

void StageManager::CreateAllStage() {
    if (auto* content = contentStage.get()) CreateListStage(stageBtn, *content);
}

void StageManager::CreateListStage(const std::array<engine::Ref<engine::SceneObject>, 4>& obj,
                                   engine::SceneObject& content) {
    // Both lists are checked because an entry that was skipped for missing parts is in
    // listGroupStageBtn alone.
    if (!listStageBtn.empty() || !listGroupStageBtn.empty()) RemoveStageList();
    const auto stages = StageController::Instance();
    const auto sprites = SpriteManager::Instance();
    if (!stages || !sprites) return;
    const int planet = stages->currentPlanet;
    const auto p = static_cast<std::size_t>(planet);
    // The planet must be present in the layout, the progress and the sprites alike, since all of
    // them are indexed with p below.
    if (planet < 0 || p >= listLoadStage.listPlanet.size() || p >= stages->listDataPlanet.listDataPlanet.size() ||
        p >= sprites->stage.size()) {
        engine::logError("menu: planet " + std::to_string(planet) + " is not one of the " +
                         std::to_string(listLoadStage.listPlanet.size()) + " planets; no stage list");
        return;
    }
    const std::vector<Stage>& list = listLoadStage.listPlanet[p].listStage;
    const std::vector<Map>& progress = stages->listDataPlanet.listDataPlanet[p].listMap;
    const ArraySprite& looks = sprites->stage[p];
    for (const Stage& stage : list) {
        const engine::SceneObject* entryTemplate = obj[templateFor(stage.id)].get();
        // A stage without a template is left out, and the rest of the list is still built.
        if (!entryTemplate) {
            engine::logError("menu: the stage list has no entry template for stage " + std::to_string(stage.id));
            continue;
        }
        engine::SceneObject& entry = engine::instantiate(*entryTemplate, std::nullopt, &content);
        // Recorded before the parts are checked, so that RemoveStageList also destroys an entry
        // that is skipped further down.
        listGroupStageBtn.push_back(entry.ref());
        auto* group = entry.get<GroupButton>();
        engine::ui::Button* button = group ? group->btn1.get() : nullptr;
        StageButton* parts = button ? button->object().get<StageButton>() : nullptr;
        if (!parts) {
            engine::logError("menu: the entry of stage " + std::to_string(stage.id) + " has no stage button");
            continue;
        }
        engine::SceneObject& buttonObject = button->object();
        buttonObject.name = "StageButton" + std::to_string(stage.id);

        if (auto* number = parts->numStageTxt.get()) number->text = std::to_string(stage.id + 1);
        if (auto* lock = parts->lockImg.get()) lock->sprite = sprites->lockImg;
        // The last stage is told by its id and not by its place in the loop: in a list of 10 it is
        // id 9. This relies on ids running from 0 without gaps.
        const bool last = stage.id + 1 == static_cast<int>(list.size());
        // The last entry has no following one for the path to lead to.
        if (auto* trail = entry.child("Trail")) trail->setActive(!last);
        const auto id = static_cast<std::size_t>(stage.id);
        // A stage without a progress record counts as locked. The id is tested against the size
        // first, so the record is read only when it exists.
        if (id < progress.size() && progress[id].state != State::LOCKED) {
            show(parts->lockImg, false);
            if (auto* number = parts->numStageTxt.get()) number->object().setActive(true);
        } else {
            // Locked stages also get the choosing listener further down; the button being not
            // interactable is what holds it back, and the refused listener answers the tap with a
            // hint instead. That listener copies the planet and the id, as it runs long after this
            // loop has ended.
            button->interactable = false;
            button->addRefusedListener([planet, id = stage.id] {
                if (const auto menu = UIManager::Instance()) menu->ShowHint(UIManager::LockedHint(planet, id));
            });
            // A locked last stage shows the boss picture in place of the lock.
            if (last) {
                show(parts->bossImg, true);
                show(parts->lockImg, false);
            }
        }
        if (auto* look = buttonObject.get<engine::ui::Image>()) {
            // Element 1 of the planet's pictures is for the last stage and element 0 for the
            // others; if the element is missing, the template's picture stays.
            const std::size_t element = last ? 1 : 0;
            if (element < looks.listSprite.size()) look->sprite = looks.listSprite[element];
        }
        // The listener holds its own copy of the stage, because the loop's reference is gone by
        // the time of a tap.
        button->addListener([stage] { chooseStage(stage); });
        listStageBtn.push_back(buttonObject.ref());
    }
}

// Destroys the buttons and then the entries holding them, skipping refs that no longer lead to an
// object. Destroyed entries remain among the row's children until the end of the frame, which is
// why StagePath filters them out.
void StageManager::RemoveStageList() {
    for (const auto& button : listStageBtn)
        if (auto* b = button.get()) engine::destroy(*b);
    for (const auto& entry : listGroupStageBtn)
        if (auto* e = entry.get()) engine::destroy(*e);
    listStageBtn.clear();
    listGroupStageBtn.clear();
}

}  // namespace game
