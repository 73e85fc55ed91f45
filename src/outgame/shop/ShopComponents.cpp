#include "outgame/shop/ShopComponents.h"

#include "outgame/shop/ShopItemButtonScript.h"

namespace hexfront {

void RegisterShopComponents() {
    ComponentType::Register<ShopItemButtonScript>("ShopItemButtonScript");
}

}  // namespace hexfront
