#pragma once

namespace engine { class Runtime; }
namespace game { class UIManager; }

namespace content {

class ArtLibrary;

// What answers the menu's taps that do nothing: the hint line, the sign of a locked planet that says what
// opens it, the hero arrows that look unavailable with one hero owned, and the settings' switch for
// personalised ads. Built after the menu's panels, whose objects it finds by name.
class MenuAids {
public:
    static void add(engine::Runtime& runtime, const ArtLibrary& art, game::UIManager& menu);
};

}  // namespace content
