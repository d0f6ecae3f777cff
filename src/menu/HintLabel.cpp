#include "menu/HintLabel.h"

#include "platform/engine/Runtime.h"
#include "platform/ui/Text.h"

namespace game {

void HintLabel::Show(const std::string& text) {
    text_ = text;
    left_ = seconds;
    // Shown again from hidden, so that its pop plays for each hint.
    object().setActive(false);
    object().setActive(true);
    if (auto* label = object().getInChildren<engine::ui::Text>()) label->text = text;
}

void HintLabel::update() {
    left_ -= engine::Time::unscaledDeltaTime();
    if (left_ > 0) return;
    text_.clear();
    object().setActive(false);
}

}  // namespace game
