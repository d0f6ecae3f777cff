/*
 * Plays one sound on each enable, or nothing without a manager.
 */
#include "battle/ShowSound.h"

namespace game {

void ShowSound::onEnable() {
    if (auto manager = Varno::SoundManager::Instance()) manager->PlaySound(sound, true, 1);
}

}  // namespace game
