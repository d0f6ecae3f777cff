#pragma once

#include "state/ManualSingletonMono.h"

namespace game {

// The menu's controller. Its start-up brings the stored game state up to date and reads it back before
// anything in the menu uses it: the first launch seeds the store from the scene's data, later ones merge
// new roster tuning values.
class StageManager : public ManualSingletonMono<StageManager> {
public:
    int isFirst = 0;   // the first-launch marker as read at start-up

    void start() override;

    // The menu start-up.
    void Reset();
    // The first-launch marker ("IsFirt"); reading it stores 0 when it is missing.
    int CheckFirstKey();
    // Stores the marker when it differs from the stored one.
    void CheckFirstKey(int value);
};

}  // namespace game
