#pragma once

#include "content/SceneContent.h"

#include <memory>
#include <string>

namespace content {

// The builder of "Menu": the services kept across scenes, the ad service, the menu's controller with its
// start-up, and the consent panel. Register it as the scene's builder.
class MenuScene {
public:
    explicit MenuScene(SceneContent::LoadResult loaded);

    void operator()() const;

private:
    std::shared_ptr<const SceneContent> content_;
    std::string error_;
};

}  // namespace content
