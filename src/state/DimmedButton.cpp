/*
 * Refreshes the button's dimmed flag every frame and adds a tap listener that reads that flag to
 * decide on a refusal.
 */
#include "state/DimmedButton.h"

#include "audio/SoundManager.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shake.h"

namespace game {

void DimmedButton::refuse(engine::SceneObject& element) {
    engine::ui::Shake::play(element);
    if (auto sound = Varno::SoundManager::Instance()) sound->PlaySound(sound->refused, true, 1);
}

void DimmedButton::start() {
    auto* button = object().get<engine::ui::Button>();
    if (!button) return;
    button->addListener([self = engine::Ref<DimmedButton>(*this), button = engine::Ref<engine::ui::Button>(*button)] {
        if (self && button && button->dimmed) refuse(self->object());
    });
    // Sets the look at once instead of waiting for the next update.
    update();
}

void DimmedButton::update() {
    // An unset predicate means available; calling an empty std::function would throw.
    if (auto* button = object().get<engine::ui::Button>()) button->dimmed = unavailable && unavailable();
}

}  // namespace game
