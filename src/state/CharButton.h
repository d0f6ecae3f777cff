#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The parts of one hero's button on the shop's hero board.
class CharButton : public engine::Behaviour {
public:
    bool isLocked = false;
    engine::Ref<engine::ui::Text> nameTxt;
    engine::Ref<engine::ui::Text> infoTxt;
    engine::Ref<engine::ui::Image> avatar;
    engine::Ref<engine::ui::Image> lock_Img;
};

}  // namespace game
