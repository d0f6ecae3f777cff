#include "content/MenuAids.h"

#include "ads/ConsentSwitch.h"
#include "ads/Gdpr.h"
#include "battle/lbeffgift.h"
#include "content/art/ArtLibrary.h"
#include "menu/HintLabel.h"
#include "menu/UIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiRect.h"
#include "state/CharacterData.h"
#include "state/DimmedButton.h"

#include <string>
#include <utility>

namespace content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using game::UIManager;
namespace ui = engine::ui;

constexpr Vec2 centre{0.5f, 0.5f};
constexpr int hintOrder = 90;   // over every panel, under the consent question

SceneObject& element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size) {
    return ui::UiKit().element(parent, {.name = std::move(name), .at = at, .size = size, .anchor = anchor});
}

ui::Text& label(SceneObject& parent, std::string name, Vec2 at, Vec2 size, std::string text, float fontSize) {
    return ui::UiKit().label(parent, {.name = std::move(name), .at = at, .size = size}, std::move(text), fontSize);
}

SceneObject* found(const engine::Ref<SceneObject>& under, const char* name) {
    SceneObject* o = under ? under->descendant(name) : nullptr;
    if (!o) engine::logError(std::string("menu: the scene has no \"") + name + "\"; its aid is left out");
    return o;
}

// Low in the middle, over whichever panel is open, clear of the banner's strip.
void addHint(engine::Runtime& runtime, UIManager& menu) {
    SceneObject& layer = runtime.createObject("HintCanvas");
    layer.add<ui::Canvas>().sortingOrder = hintOrder;
    layer.add<ui::UiRect>().stretch = true;
    SceneObject& hint = element(layer, "hintLbl", {0.5f, 0}, {0, 300}, {1100, 120});
    auto& backing = hint.add<ui::Image>();
    backing.color = {0.05f, 0.05f, 0.15f, 0.85f};
    backing.raycastTarget = false;
    label(hint, "Text", {0, 0}, {1060, 100}, "", 54);
    hint.add<game::lbeffgift>();
    menu.hintLbl = hint.add<game::HintLabel>();
    hint.setActive(false);
}

// The sign behind the carousel's select button shows only for a locked planet: a tap on it says what opens it.
void addLockedPlanetHint(UIManager& menu) {
    SceneObject* sign = found(menu.stageUI, "LockedHint");
    if (!sign) return;
    sign->add<ui::Button>().addListener(ui::Button::call(Ref<UIManager>(menu), &UIManager::ShowLockedPlanetHint));
    menu.lockedHint = sign;
}

// With one hero owned the hero arrows have nowhere to go.
void dimHeroArrows(UIManager& menu) {
    for (const char* name : {"ChangePlayerLeft", "ChangePlayerRight"}) {
        SceneObject* arrow = found(menu.choosePlayerUI, name);
        if (!arrow) continue;
        arrow->add<game::DimmedButton>().unavailable = [] {
            const auto roster = game::CharacterData::Instance();
            return roster && roster->UnlockedCount() <= 1;
        };
    }
}

// A row under the sound switches, in their style: withdrawing consent is one tap, as giving it was. The two
// switch rows move up a little to make room for it inside the dialog.
void addConsentSwitch(const ArtLibrary& art, UIManager& menu) {
    SceneObject* settings = menu.settingUI.get();
    SceneObject* dialog = settings ? settings->child("Dialog") : nullptr;
    SceneObject* music = dialog ? dialog->child("ToggleMusic") : nullptr;
    if (!music) {
        engine::logError("menu: the settings have no \"Dialog/ToggleMusic\"; the consent switch is left out");
        return;
    }
    // Rows a touch target apart, so that no switch's hit area reaches into the next one's.
    constexpr float rowSpacing = 120;
    for (const auto& [name, rise] : {std::pair{"ToggleSound", 25.0f}, std::pair{"ToggleMusic", 35.0f}})
        for (const std::string& part : {std::string(name), std::string(name) + "Caption"})
            if (SceneObject* o = dialog->child(part)) o->transform().localPosition.y += rise;
    const float y = music->transform().localPosition.y - rowSpacing;
    auto& caption = label(*dialog, "TogglePersonalizedadsCaption", {-130, y}, {460, 80}, "Personalised ads", 46);
    caption.align = ui::Text::Align::Left;
    caption.bold = false;
    SceneObject& toggle = element(*dialog, "TogglePersonalizedads", centre, {250, y}, {180, 90});
    toggle.add<ui::Image>().sprite = art.sprite("ui/switch/off");
    toggle.add<ui::Button>().addListener([] { game::Gdpr::TogglePersonalizedads(); });
    auto& look = toggle.add<game::ConsentSwitch>();
    look.on = art.sprite("ui/switch/on");
    look.off = art.sprite("ui/switch/off");
}

}  // namespace

void MenuAids::add(engine::Runtime& runtime, const ArtLibrary& art, UIManager& menu) {
    addHint(runtime, menu);
    addLockedPlanetHint(menu);
    dimHeroArrows(menu);
    addConsentSwitch(art, menu);
}

}  // namespace content
