#pragma once

namespace hexfront {

void RegisterShopComponents();

}  // namespace hexfront
