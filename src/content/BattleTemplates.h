#pragma once

#include "content/BattleTuning.h"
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

// The templates of the battle: what the catalogue's pictures do in a fight, the resource store's effects and
// pickups, and the enemies of every planet.
class BattleTemplates {
public:
    // Drawing orders of the field, back to front.
    static constexpr int enemyOrder = 10;
    static constexpr int heroOrder = 20;
    static constexpr int shotOrder = 25;
    static constexpr int pickupOrder = 28;
    static constexpr int effectOrder = 40;

    // "tele", "effDau", "coinEff", "effng", "coinsbig" and "effskilufo", made by the first battle of the run
    // and kept by the resource store.
    static void addToStore(engine::Runtime& runtime, const ArtLibrary& art);

    // Gives the catalogue's templates what they do: the heroes' figures animate, shots fly and hit, beams
    // stand and burn, sparks and bursts fade, the dropped coin can be picked up.
    static void dress(engine::Runtime& runtime, game::SkillManager& skills, const game::GameData& data,
                      const ArtLibrary& art, const BattleTuning& tuning);

    // One enemy template per planet: kind 0 ("first") or kind 1 ("second") of each planet's pair.
    static std::vector<engine::Ref<engine::SceneObject>> enemies(engine::Runtime& runtime, const game::GameData& data,
                                                                 const ArtLibrary& art, const BattleTuning& tuning,
                                                                 int kind);
};

}  // namespace content
