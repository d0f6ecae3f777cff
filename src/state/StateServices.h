#pragma once

namespace engine { class Runtime; }
namespace Varno { class SoundManager; }

namespace game {

class GameData;
class SkillManager;
class SpriteManager;

// The game's services as the data makes them. Every scene brings its own copy of the persistent services; the
// first copy of the run wins and later ones are destroyed, so whichever scene a run starts with has them all.
// Each service is a root object named after its class. The catalogues come empty: the scene builders fill
// them with the game's pictures and sounds.
class StateServices {
public:
    // The catalogues to fill.
    struct Catalogues {
        SpriteManager& sprites;
        Varno::SoundManager& sounds;
    };
    // The services kept across scenes: "CharacterData" (roster and bosses from the data), "SpriteManager",
    // "CoinManager" (the wallet, with its initial balances) and "SoundManager" (on one audio source). The data
    // must outlive the call only: the services copy what they need.
    static Catalogues create(engine::Runtime& runtime, const GameData& data);
    // The battle's scene singleton "SkillManager", its templates still to be made.
    static SkillManager& createSkillManager(engine::Runtime& runtime);
};

}  // namespace game
