#include "content/ShopAids.h"

#include "content/art/ArtLibrary.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiRect.h"
#include "shop/ShopManager.h"
#include "state/CharacterData.h"
#include "state/DimmedButton.h"

#include <functional>
#include <string>

namespace content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using game::ShopManager;
namespace ui = engine::ui;

SceneObject& element(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    return ui::UiKit().element(parent, {.name = std::move(name), .at = at, .size = size});
}

void dim(const engine::Ref<SceneObject>& under, const char* name, std::function<bool()> unavailable) {
    // The object passed in may be the button itself, as with unlockBtn, or an ancestor to search,
    // as with the arrows. A null reference falls through to the logged error.
    SceneObject* o = !under ? nullptr : under->name == name ? under.get() : under->descendant(name);
    if (!o) {
        engine::logError(std::string("shop: the scene has no \"") + name + "\"; it is left as it is");
        return;
    }
    o->add<game::DimmedButton>().unavailable = std::move(unavailable);
}

// Top left of the skill panel's dialog, where its shade would hide the shop's own balance.
void addSkillPanelCoins(const ArtLibrary& art, ShopManager& shop) {
    SceneObject* panel = shop.upgradePnl.get();
    SceneObject* dialog = panel ? panel->child("Dialog") : nullptr;
    if (!dialog || !dialog->get<ui::UiRect>()) {
        engine::logError("shop: the skill upgrade panel has no dialog; its coin balance is left out");
        return;
    }
    const Vec2 size = dialog->get<ui::UiRect>()->size;
    // Positions count from the dialog's centre, so this is 75 below its top edge: a dialog 900
    // high gives 375.
    const float header = size.y / 2 - 75;
    auto& icon = element(*dialog, "CoinIcon", {-size.x / 2 + 90, header}, {72, 72}).add<ui::Image>();
    icon.sprite = art.sprite("ui/coin");
    icon.raycastTarget = false;
    auto& coins = element(*dialog, "coinSkillTxt", {-size.x / 2 + 240, header}, {200, 80}).add<ui::Text>();
    coins.fontSize = 50;
    coins.bold = true;
    coins.align = ui::Text::Align::Left;
    shop.coinSkillTxt = coins;
}

}  // namespace

void ShopAids::add(const ArtLibrary& art, ShopManager& shop) {
    // The predicates outlive this call, so they hold a Ref and test it before use.
    const Ref<ShopManager> owner(shop);
    dim(shop.unlockBtn, "unlockBtn", [owner] { return owner && owner->UnlockUnaffordable(); });
    // The trade button has no field in the shop; it is found through the coin label's parent, the
    // main panel.
    const engine::Ref<SceneObject> header = shop.coinTxt ? shop.coinTxt->object().transform().parent() : nullptr;
    dim(header, "CheckCoinForTrade", [owner] { return owner && owner->TradeUnavailable(); });
    for (const char* arrow : {"BackPlayer", "NextPlayer"})
        dim(shop.upgradePnl, arrow, [] {
            // With one hero unlocked the arrows have no other hero to turn to.
            const auto roster = game::CharacterData::Instance();
            return roster && roster->UnlockedCount() <= 1;
        });
    addSkillPanelCoins(art, shop);
}

}  // namespace content
