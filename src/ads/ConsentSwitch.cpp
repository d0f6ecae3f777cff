/*
 * Picks the button's sprite from the stored consent on every update, so a changed answer appears
 * without any notification.
 */
#include "ads/ConsentSwitch.h"

#include "ads/Gdpr.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {

void ConsentSwitch::show() {
    if (auto* image = object().get<engine::ui::Image>()) image->sprite = Gdpr::nonPersonalizedChosen() ? off : on;
}

}  // namespace game
