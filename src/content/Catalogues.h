#pragma once

namespace engine { class Runtime; }
namespace game {
class GameData;
class SkillManager;
}

namespace content {

class ArtLibrary;
class SoundBank;

// What the scene builders call to bring the game's services into their scene, their catalogues filled with
// the game's pictures and sounds: one entry per hero of the roster and per planet and stage of the layout.
// The data, art and sounds must outlive the run: the services copy what they need from them when created.
class Catalogues {
public:
    // The services kept across scenes (see game::StateServices), with every sprite list and every sound.
    // Call from the builders of "Menu", "PlayTest" and "Shop1".
    static void create(engine::Runtime& runtime, const game::GameData& data, const ArtLibrary& art,
                       const SoundBank& sounds);
    // The battle's scene singleton "SkillManager", with one template per figure, shot, attack and effect,
    // each showing its picture; the battle adds what its templates do. The templates go with the scene. Call
    // from the builder of "PlayTest".
    static game::SkillManager& createSkillManager(engine::Runtime& runtime, const game::GameData& data,
                                                  const ArtLibrary& art);
};

}  // namespace content
