/*
 * Picks the button's picture from the sound manager's state on each enable and update, so a change
 * made elsewhere shows too. Without a manager the switch reads as off.
 */
#include "menu/SoundSwitch.h"

#include "audio/SoundManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {

bool SoundSwitch::isOn() const {
    const auto sound = Varno::SoundManager::Instance();
    if (!sound) return false;
    return kind == Kind::Sound ? !sound->IsMuted() : !sound->IsMusicOff();
}

void SoundSwitch::show() {
    if (auto* image = object().get<engine::ui::Image>()) image->sprite = isOn() ? on : off;
}

}  // namespace game
