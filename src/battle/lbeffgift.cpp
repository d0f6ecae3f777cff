/*
 * Each showing resets the scale to zero and then tweens it up. Without the reset a second showing
 * would start at full size and have nothing to pop.
 */
#include "battle/lbeffgift.h"

#include "platform/engine/Runtime.h"

namespace game {

void lbeffgift::onEnable() {
    transform().localScale = {0, 0, 0};
    engine::TweenOptions popping;
    popping.curve = engine::Ease::OutBack;
    engine::Runtime::current().tweens().scaleTo(object(), {1, 1, 0}, seconds, popping);
}

}  // namespace game
