#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace game {

// One entry of the stage list; its button carries the StageButton.
class GroupButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> btn1;
};

}  // namespace game
