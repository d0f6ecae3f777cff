#pragma once

#include "content/GameOptions.h"

#include <string>

namespace engine {
class Runtime;
}

namespace content {

class SoundBank;

// The one place where the game's scenes are made known to the runtime: every scene's builder is registered
// here. The sound bank lives as long as the runtime; the scenes' audio sources take their clips from it.
void registerScenes(engine::Runtime& runtime, const GameOptions& options, const SoundBank& sounds);

// The scene a run starts in.
std::string firstScene();

}  // namespace content
