/*
 * Keeps the moment a rewarded video button's cooldown ends, in memory and as text in the
 * preferences. awake() builds the button's key and loads the moment; OnFinished() moves it
 * forward, and the setters overwrite it. Each of these changes is stored at once, so it survives a
 * restart.
 */
#include "ads/buttonshowvideo.h"

#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/Preferences.h"

namespace game {

namespace {
engine::PreferenceStore& prefs() { return engine::Runtime::current().prefs(); }
}  // namespace

void buttonshowvideo::awake() {
    // The key must exist before GetCooldownTime() runs, which looks the stored text up by it.
    _keyCooldownTime = Preferences::cooldownKey(object().name, object().instanceId());
    _rewardCooldownTime = GetCooldownTime();
}

engine::DateTime buttonshowvideo::GetCooldownTime() {
    // Once set, the member answers without reading the preferences again.
    if (_rewardCooldownTime.isSet()) return _rewardCooldownTime;
    if (!prefs().hasKey(_keyCooldownTime)) {
        // With nothing stored, the cooldown counts as ending now. This is not written back.
        _rewardCooldownTime = engine::DateTime::utcNow();
        return _rewardCooldownTime;
    }
    const std::string text = prefs().getString(_keyCooldownTime);
    if (const auto parsed = engine::DateTime::parse(text)) {
        _rewardCooldownTime = *parsed;
    } else {
        // Written in another culture, most likely: the moment stays unset and the text is left as it was.
        engine::logWarning("buttonshowvideo: \"" + _keyCooldownTime + "\" holds \"" + text.substr(0, 64)
                           + "\", which is not a date and time of this culture; the cooldown stays unset");
        return _rewardCooldownTime;
    }
    if (developmentBuild) {
        // A cooldown that would already have ended when this run began is started again from now.
        const double played = engine::Runtime::current().clock().time;
        const engine::DateTime runStarted = engine::DateTime::utcNow().plusSeconds(-played);
        // Subtracting cooldownTime from the stored end gives the cooldown's beginning. With
        // cooldownTime 300, an end 200 seconds ahead and 60 seconds played, it began 100 seconds
        // ago, before the run did, so the end is reset to now.
        if (runStarted > _rewardCooldownTime.plusSeconds(-cooldownTime)) ResetCooldownTime();
    }
    return _rewardCooldownTime;
}

void buttonshowvideo::ResetCooldownTime() {
    engine::logDebug("Cooldown time reset for: " + object().name);
    _rewardCooldownTime = engine::DateTime::utcNow();
    store(_rewardCooldownTime);
}

void buttonshowvideo::SetCooldownTime(engine::DateTime dateTime) {
    _rewardCooldownTime = dateTime;
    store(_rewardCooldownTime);
}

void buttonshowvideo::OnFinished() {
    if (rewardAmount > 0) engine::logDebug("The player has earned a reward!");
    // Without a positive cooldown the stored moment stays untouched.
    if (cooldownTime <= 0) return;
    _rewardCooldownTime = engine::DateTime::utcNow().plusSeconds(cooldownTime);
    store(_rewardCooldownTime);
    engine::logDebug("Next ad is available in " + engine::formatReal(cooldownTime) + " seconds.");
}

// The text has to remain readable by DateTime::parse in GetCooldownTime().
void buttonshowvideo::store(engine::DateTime dateTime) const {
    prefs().setString(_keyCooldownTime, dateTime.toText());
}

}  // namespace game
