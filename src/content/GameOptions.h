#pragma once

namespace content {

// How this run of the game was started, as the scenes need to know it.
struct GameOptions {
    bool autoplay = false;   // the built-in player presses the battle's buttons
};

}  // namespace content
