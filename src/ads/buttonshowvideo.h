#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/DateTime.h"

#include <string>

namespace game {

// Keeps a per-button cooldown moment for the rewarded video in the preference store, as the culture's
// date-time text under "CooldownTime" + the button object's name + its instance number. Bookkeeping only:
// nothing gates the button by it.
class buttonshowvideo : public engine::Behaviour {
public:
    // Development builds start every stored cooldown afresh when it would end too early (see GetCooldownTime).
#ifdef NDEBUG
    static constexpr bool developmentBuildDefault = false;
#else
    static constexpr bool developmentBuildDefault = true;
#endif

    std::string zoneId = "rewardedVideo";  // scene value; not read
    float cooldownTime = 300;              // seconds
    int rewardAmount = 250;
    bool developmentBuild = developmentBuildDefault;

    void awake() override;

    // The button's click; it does nothing.
    void ShowAd() {}

    // A new availability moment, stored at once.
    void SetCooldownTime(engine::DateTime dateTime);
    // The video was watched: the next one is available cooldownTime seconds from now.
    void OnFinished();

    const std::string& keyCooldownTime() const { return _keyCooldownTime; }
    engine::DateTime rewardCooldownTime() const { return _rewardCooldownTime; }

private:
    engine::DateTime GetCooldownTime();
    void ResetCooldownTime();
    void store(engine::DateTime dateTime) const;

    std::string _keyCooldownTime = "CooldownTime";
    engine::DateTime _rewardCooldownTime;
};

}  // namespace game
