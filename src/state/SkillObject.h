#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// One skill row of the shop's skill upgrade panel.
struct SkillObject {
    engine::Ref<engine::ui::Image> skilImg;
    engine::Ref<engine::ui::Text> nameTxt;
    engine::Ref<engine::ui::Text> coinUpgrade;
    engine::Ref<engine::ui::Text> percentLevel;
    engine::Ref<engine::ui::Text> damageTxt;
};

}  // namespace game
