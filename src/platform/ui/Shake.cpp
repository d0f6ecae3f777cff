/*
 * Moves an element along a fading sine and puts it back when the time runs out or the component is
 * disabled.
 */
#include "platform/ui/Shake.h"

#include "platform/engine/Runtime.h"

#include <cmath>
#include <numbers>

namespace engine::ui {

void Shake::play(SceneObject& element) {
    Shake* shake = element.get<Shake>();
    if (!shake) shake = &element.add<Shake>();
    // Taken only at rest: a restart in mid-shake would record a displaced position as home.
    if (!shake->shaking()) shake->home_ = element.transform().localPosition;
    shake->left_ = seconds;
}

void Shake::update() {
    if (!shaking()) return;
    left_ -= Time::unscaledDeltaTime();
    if (!shaking()) return settle();
    // t runs from 0 to 1 while the swing fades: at t = 1/12 the sine peaks and the offset is 16 ×
    // 11/12, about 14.7.
    const float t = 1 - left_ / seconds;
    const float offset = amplitude * (1 - t) * std::sin(2 * std::numbers::pi_v<float> * swings * t);
    transform().localPosition = home_ + Vec3{offset, 0, 0};
}

void Shake::onDisable() {
    if (shaking()) settle();
}

void Shake::settle() {
    left_ = 0;
    transform().localPosition = home_;
}

}  // namespace engine::ui
