#pragma once

namespace engine { class Runtime; }
namespace content {
class ArtLibrary;
class SoundBank;
}

namespace game {

class GameData;

// What the scene builders call to bring the game's services into their scene. Every scene brings its own
// copy of the persistent services; the first copy of the run wins and later ones are destroyed, so whichever
// scene a run starts with has them all. Each service is a root object named after its class.
//
// The data, art and sounds must outlive the run: the services copy what they need from them when created.
class StateServices {
public:
    // The services kept across scenes: "CharacterData" (roster and bosses from the data), "SpriteManager"
    // (every sprite list), "CoinManager" (the wallet, with its initial balances) and "SoundManager" (every
    // sound, on one audio source). Call from the builders of "Menu", "PlayTest" and "Shop1".
    static void create(engine::Runtime& runtime, const GameData& data, const content::ArtLibrary& art,
                       const content::SoundBank& sounds);
    // The battle's scene singleton "SkillManager", with one template per figure, shot, attack and effect.
    // Call from the builder of "PlayTest".
    static void createSkillManager(engine::Runtime& runtime, const GameData& data, const content::ArtLibrary& art);
};

}  // namespace game
