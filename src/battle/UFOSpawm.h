#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"

#include <vector>

namespace game {

// The UFO spawner: from 10 seconds into the battle it keeps one UFO at a time on the field while the
// stage's UFO quota is open, until the stage is won. UFOs come in at the spawner's position.
class UFOSpawm : public engine::Behaviour {
public:
    static constexpr float firstWait = 10;

    struct Stats {
        float heart;
        float dame;
    };

    std::vector<engine::Ref<engine::SceneObject>> ufo;   // UFO templates; the first is named "ufo1"

    void start() override;

    // A UFO's health and damage on a planet (planets past the table's end take its last row).
    static Stats statsFor(int planet);

private:
    engine::Sequence spawnUfos();
    void spawnOne(int planet);
};

}  // namespace game
