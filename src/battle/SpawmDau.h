#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"

#include <array>
#include <vector>

namespace game {

// The bean spawner: now and then a full, health or mana bean drifts in along a random lane, while the
// stage's UFO quota is open and until the hero falls. Beans come in at the spawner's x.
class SpawmDau : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> dau;   // the three bean templates
    std::array<float, 3> a{};                            // the lane heights, top to bottom

    void awake() override;
    void start() override;

private:
    engine::Sequence spawnBeans();
};

}  // namespace game
