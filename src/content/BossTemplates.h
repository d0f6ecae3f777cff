#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace engine { class Runtime; }
namespace game {
class GameData;
class SkillManager;
}

namespace content {

class ArtLibrary;

// The boss of every planet and what its three attacks do in a fight.
class BossTemplates {
public:
    // How the bosses' attacks move, in world units a second.
    static constexpr float shotSpeed = 7;
    static constexpr float thirdSpeed = 4;
    static constexpr float beamLength = 12;   // the beam reaches this far left of where it starts

    // One boss template per planet, each named "boss1" (the name that marks a live boss), with its target
    // point, its poses for "Condition" 0 to 3 and its entry flash.
    static std::vector<engine::Ref<engine::SceneObject>> bosses(engine::Runtime& runtime, const game::GameData& data,
                                                                const ArtLibrary& art);

    // Gives the catalogue's boss attacks what they do: the burst shot and the third attack fly at the hero
    // and stop its bullets, the beam burns down the boss's lane.
    static void dressAttacks(engine::Runtime& runtime, game::SkillManager& skills, const ArtLibrary& art);
};

}  // namespace content
