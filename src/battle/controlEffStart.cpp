/*
 * The scale tween and the delayed destroy share one duration, so changing it keeps the swell and
 * the removal together.
 */
#include "battle/controlEffStart.h"

#include "platform/engine/Runtime.h"

namespace game {

void controlEffStart::start() {
    engine::Runtime::current().tweens().scaleTo(object(), {finalScale, finalScale, 0}, seconds);
    engine::destroy(object(), seconds);
}

}  // namespace game
