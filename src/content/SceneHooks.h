#pragma once

#include "state/StageController.h"

#include <functional>

namespace content {

// What the scene builders wire between the parts that reach each other both ways: a won stage shows the ad
// service's interstitial and ends the battle, and a watched video's coins show in the shop. The lower part
// holds the hook, the builder fills it, so neither part includes the other.
struct SceneHooks {
    // For every copy of the stage controller: the interstitial, the spawners stopped, the battle's win panel.
    static game::StageController::WonStageHooks wonStage();
    // For every copy of the rewarded video: the shop on screen shows the new balance.
    static std::function<void()> videoRewarded();
};

}  // namespace content
