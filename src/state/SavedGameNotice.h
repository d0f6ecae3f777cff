#pragma once

#include <string>
#include <vector>

namespace game {

// What the player is told on screen when part of the saved game had to be set aside (a damaged store file, a
// document the game cannot use, a first launch over stored documents): once, on the next menu. The log has
// the details.
class SavedGameNotice {
public:
    // One sentence for the player.
    static void add(std::string sentence);
    // Everything added since the last take, one sentence a line; empty when there is nothing to tell.
    static std::string take();

private:
    static inline std::vector<std::string> pending_;
};

}  // namespace game
