/*
 * Moves the tile by frame time and wraps it once its local x passes minus one width.
 */
#include "battle/bgMove.h"

#include "battle/PlayerControl.h"
#include "platform/engine/Runtime.h"

namespace game {

void bgMove::update() {
    if (PlayerControl::die) return;
    transform().translate({-engine::Time::smoothDeltaTime() * speed, 0, 0});
    const engine::Vec3 local = transform().localPosition;
    // Adding two widths, rather than setting a fixed x, keeps the overshoot and so the seam
    // closed: with size 10, -10.2 becomes 9.8.
    if (local.x < -size) transform().localPosition = {local.x + 2 * size, transform().position().y, 0};
}

}  // namespace game
