#pragma once

#include "content/SceneContent.h"

#include <memory>
#include <string>

namespace content {

// The builder of "Shop1": the services kept across scenes, the hero board with the selected hero's portrait,
// price and buttons, the balances with the trade and watch-video buttons, the stat and skill upgrade panels,
// the alert and unlock panels, and the shop's controller. Register it as the scene's builder.
class ShopScene {
public:
    explicit ShopScene(SceneContent::LoadResult loaded);

    void operator()() const;

private:
    std::shared_ptr<const SceneContent> content_;
    std::string error_;
};

}  // namespace content
