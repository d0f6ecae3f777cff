#pragma once

namespace engine { class Runtime; }
namespace game { class GamePlayUIMananger; }

namespace content {

class ArtLibrary;

// What tells the player how the fight stands, over the battle's heads-up display: the pause button and its
// panel, each skill's mana cost, the count of UFOs beaten, and the layer where hits flash their numbers and a
// hurt hero's red edge pulses. Built after the display and the panels, whose objects it finds by name.
class BattleAids {
public:
    static void add(engine::Runtime& runtime, const ArtLibrary& art, game::GamePlayUIMananger& battle);
};

}  // namespace content
