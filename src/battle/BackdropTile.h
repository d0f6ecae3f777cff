#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A scrolling copy of the stage's backdrop: its sprite renderer shows whatever the battle's backdrop
// (GamePlayUIMananger.mainBG) shows, so the tiles follow the stage the battle is dressed for.
class BackdropTile : public engine::Behaviour {
public:
    void update() override;
};

}  // namespace game
