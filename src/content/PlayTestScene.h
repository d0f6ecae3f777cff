#pragma once

#include "content/BattleTuning.h"
#include "content/SceneContent.h"

#include <memory>
#include <string>

namespace content {

// The builder of "PlayTest", the battle: the services it needs, the catalogue of battle templates, the field
// with its camera, backgrounds, hero and enemy spawner, the heads-up display and the win and game-over
// panels. Register it as the scene's builder.
class PlayTestScene {
public:
    // The battle's tuning is read once, here.
    explicit PlayTestScene(SceneContent::LoadResult loaded);

    void operator()() const;

private:
    std::shared_ptr<const SceneContent> content_;
    std::string error_;
    BattleTuning tuning_;
};

}  // namespace content
