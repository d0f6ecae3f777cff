/*
 * When enabled, has the shop, if there is one, show itself, then update coins.
 */
#include "shop/ShopUI.h"

#include "shop/ShopManager.h"

namespace game {

void ShopUI::onEnable() {
    const auto shop = ShopManager::Instance();
    if (!shop) return;
    shop->ShowShop();
    shop->UpdateAllCoin();
}

}  // namespace game
