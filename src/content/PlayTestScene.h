#pragma once

#include "content/BattleTuning.h"
#include "content/GameOptions.h"
#include "content/SceneContent.h"

#include <memory>
#include <string>

namespace content {

// The builder of "PlayTest", the battle: the services it needs, the catalogue of battle templates, the field
// with its camera, scrolling backgrounds, hero, the spawners of enemies, UFOs, beans, coins and the boss, the
// heads-up display with the boss's warning, and the win and game-over panels. Register it as the scene's
// builder.
class PlayTestScene {
public:
    // The battle's tuning is read once, here. With options.autoplay the built-in player joins every battle.
    explicit PlayTestScene(SceneContent::LoadResult loaded, GameOptions options = {});

    void operator()() const;

private:
    std::shared_ptr<const SceneContent> content_;
    std::string error_;
    BattleTuning tuning_;
    GameOptions options_;
};

}  // namespace content
