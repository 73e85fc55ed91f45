#pragma once

#include <string>

#include "engine/task/Task.h"
#include "player/Replies.h"

// What the shop and an event's exchange have in common.
namespace hexfront {

/// What the goods are called. Empty when no table has them.
std::string OfferName(const ShopItemData& offer);

/// Buys once. When that succeeds, a toast names the goods and the counters show what is left.
ShopRecieveData BuyOffer(const ShopItemData& offer);

/// Presents a look that has just been bought, and ends when the player has closed the window.
Task SkinGetCor(int skinId);

}  // namespace hexfront
