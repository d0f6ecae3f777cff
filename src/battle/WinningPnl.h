#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// The win panel's labels: the hero's score and the coins won in this battle, written each time it opens.
class WinningPnl : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> scoreTxt;
    engine::Ref<engine::ui::Text> coinTxt;
    engine::Ref<engine::ui::Text> bestTxt;   // left as the scene has it

    void onEnable() override;
};

}  // namespace game
