/*
 * Plays a warning panel by counting its own updates while game time stands still. Enabling it
 * places the panel, starts the slide in and sets the time scale to 0; update then brings on the
 * effect, the slide out and the end, where the scale returns to 1.
 */
#include "battle/PanelEffControl.h"

#include "platform/engine/Runtime.h"

namespace game {

namespace {

void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}

}  // namespace

void PanelEffControl::onEnable() {
    transform().setPosition({_startPoint.x, _startPoint.y, 0});
    slideTo(_targetPoint, slideInFrames);
    a = 0;
    engine::Time::setTimeScale(0);
    _checka = true;
}

void PanelEffControl::update() {
    // The warning's frames stand still behind the pause panel too.
    if (!_checka || engine::Time::paused()) return;
    if (a == slideInFrames) show(efff, true);
    ++a;
    if (a == lastFrame) {
        engine::SceneObject* panel = transform().parent();
        (panel ? *panel : object()).setActive(false);
        engine::Time::setTimeScale(1);
        _checka = false;
    } else if (a == slideOutFrame) {
        Backtotop();
        show(efff, false);
    }
}

void PanelEffControl::Backtotop() { slideTo(_endPoint, slideOutFrames); }

void PanelEffControl::slideTo(engine::Vec2 point, int frames) {
    const float depth = transform().position().z;
    engine::TweenOptions onRealTime;
    onRealTime.realTime = true;
    // Frames become seconds by the length of the current frame: 15 frames at 1/60 second make 0.25
    // seconds. The slide therefore only roughly matches the frame count if the frame rate changes.
    const float seconds = static_cast<float>(frames) * engine::Time::unscaledDeltaTime();
    engine::Runtime::current().tweens().moveTo(object(), {point.x, point.y, depth}, seconds, onRealTime);
}

}  // namespace game
