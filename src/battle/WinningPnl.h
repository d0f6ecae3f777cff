#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace game {

// The win panel's labels: the hero's score and the coins won in this battle, written each time it opens, and
// under them the scene's words, or, when the disk refused to save the win, that it is not saved.
class WinningPnl : public engine::Behaviour {
public:
    static constexpr const char* notSavedText = "This win could not be saved";

    engine::Ref<engine::ui::Text> scoreTxt;
    engine::Ref<engine::ui::Text> coinTxt;
    engine::Ref<engine::ui::Text> bestTxt;

    void onEnable() override;

private:
    std::optional<std::string> sceneText_;   // bestTxt as the scene made it, taken at the first opening
};

}  // namespace game
