#pragma once

#include "content/GameOptions.h"
#include "content/SceneContent.h"

#include <string>

namespace engine {
class Runtime;
}

namespace content {

class SoundBank;

// The one place where the game's scenes are made known to the runtime: every scene's builder is registered
// here. The sound bank lives as long as the runtime; the scenes' audio sources take their clips from it.
// The game's data files are read once, here: when they cannot be read, no scene is registered and the
// returned text says which file is wrong and how; it is empty when all is well.
[[nodiscard]] std::string registerScenes(engine::Runtime& runtime, const GameOptions& options, const SoundBank& sounds);
// The same from files read before (see SceneContent::Files).
[[nodiscard]] std::string registerScenes(engine::Runtime& runtime, const GameOptions& options, const SoundBank& sounds,
                                         SceneContent::Files files);

// The scene a run starts in: the menu, or with options.autoplay straight the battle, played by the built-in
// player.
std::string firstScene(const GameOptions& options = {});

}  // namespace content
