/*
 * Registers the advert components by name; BannerView and RewardedAd are instead added directly
 * from code.
 */
#include "outgame/adverts/AdvertComponents.h"

#include "outgame/adverts/AdmobBanner.h"
#include "outgame/adverts/AdvertPlayer.h"

namespace hexfront {

void RegisterAdvertComponents() {
    ComponentType::Register<AdmobBanner>("AdmobBanner");
    ComponentType::Register<AdvertPlayer>("AdvertPlayer");
}

}  // namespace hexfront
