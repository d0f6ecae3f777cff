#include "menu/tutorial.h"

#include "platform/engine/Runtime.h"

namespace game {

void tutorial::onEnable() {
    if (auto* covered = panelplay.get()) covered->setActive(false);
    engine::SceneObject& panel = object();
    engine::Tweens& tweens = engine::Runtime::current().tweens();
    tweens.cancelAll(panel);   // shown again mid-pop: the pop starts over
    panel.transform().localScale = {0, 0, 0};
    engine::TweenOptions pop;
    pop.curve = engine::Ease::OutElastic;
    pop.realTime = true;   // the game may be paused behind it
    tweens.scaleTo(panel, {1, 1, 0}, popSeconds, std::move(pop));
}

void tutorial::tab1() {
    object().setActive(false);
    if (auto* covered = panelplay.get()) covered->setActive(true);
    engine::Time::setTimeScale(1);
}

}  // namespace game
