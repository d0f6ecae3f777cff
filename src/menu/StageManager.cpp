#include "menu/StageManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/CharacterData.h"
#include "state/KEY.h"
#include "state/Preferences.h"
#include "state/StageController.h"

namespace game {

void StageManager::start() {
    if (Instance().get() == this) Reset();
}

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
    characters->ReadDataBase();
    characters->ReadDataBaseBoss();
}

int StageManager::CheckFirstKey() { return Preferences::readIntOrStore(KEY::KEY_ISFIRST, 0); }

void StageManager::CheckFirstKey(int value) {
    if (value != Preferences::readInt(KEY::KEY_ISFIRST, 0))
        engine::Runtime::current().prefs().setInt(KEY::KEY_ISFIRST, value);
}

}  // namespace game
