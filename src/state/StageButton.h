#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The parts of one stage's button on the stage list.
class StageButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> numStageTxt;
    engine::Ref<engine::ui::Text> stateTxt;
    engine::Ref<engine::ui::Image> lockImg;
    engine::Ref<engine::ui::Image> bossImg;
};

}  // namespace game
