// Built only by the layer check, which expects this include to fail: the battle does not link the shop.
#include "shop/ShopManager.h"
