#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"

#include <array>

namespace game {

// The gold spawner: a steady stream of coins along random lanes while the stage's UFO quota is open, until
// the hero falls or the stage is won. Coins come in at the spawner's x.
class spawmgold : public engine::Behaviour {
public:
    static constexpr float firstWait = 3;

    engine::Ref<engine::SceneObject> dau;   // the coin template, with its value
    std::array<float, 3> a{};               // the lane heights, top to bottom

    void awake() override;
    void start() override;

private:
    engine::Sequence spawnCoins();
};

}  // namespace game
