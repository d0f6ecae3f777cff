#pragma once

namespace game { class ShopManager; }

namespace content {

class ArtLibrary;

// What answers the shop's taps that do nothing: the unlock, the trade and the skill panel's hero arrows look
// unavailable while they cannot work, and the skill panel keeps the coin balance in view. Built after the
// shop's panels, whose objects it finds by name.
class ShopAids {
public:
    static void add(const ArtLibrary& art, game::ShopManager& shop);
};

}  // namespace content
