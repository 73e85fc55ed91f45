/*
 * Binds the shop's component classes to the strings they are registered under; a new shop
 * component needs its own line here to be registered with them.
 */
#include "outgame/shop/ShopComponents.h"

#include "outgame/shop/ShopItemButtonScript.h"
#include "outgame/shop/ShopSceneScript.h"
#include "outgame/shop/ShopSkinButtonScript.h"
#include "outgame/shop/ShopTypeButton.h"

namespace hexfront {

void RegisterShopComponents() {
    ComponentType::Register<ShopItemButtonScript>("ShopItemButtonScript");
    ComponentType::Register<ShopSceneScript>("ShopSceneScript");
    ComponentType::Register<ShopSkinButtonScript>("ShopSkinButtonScript");
    ComponentType::Register<ShopTypeButton>("ShopTypeButton");
}

}  // namespace hexfront
