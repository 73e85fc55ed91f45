/*
 * Takes one rewarded advert from loading through playing to its closing events, holding the loaded
 * template until Show uses it up.
 */
#include "outgame/adverts/RewardedAd.h"

#include "outgame/adverts/AdvertPlayer.h"
#include "outgame/adverts/AdvertService.h"

namespace hexfront {

Ref<RewardedAd> RewardedAd::Create(std::string adUnitId, Object& owner) {
    const Ref<RewardedAd> advert = Object::Create("RewardedAd", &owner)->Add<RewardedAd>();
    advert->m_adUnitId = std::move(adUnitId);
    return advert;
}

Task RewardedAd::LoadCor() {
    m_recipe = co_await AdvertService::LoadCor(m_adUnitId, "RewardedAdvert");
    if (m_recipe) co_return onLoaded();
    GetObject().Destroy();
    onFailedToLoad("no advert is available");
}

void RewardedAd::Show() {
    // Readiness is tested first, so an advert that is not loaded does not use up a failure ordered
    // for the show step.
    if (IsLoaded() && AdvertService::MayShow()) {
        // Emptying the recipe makes IsLoaded false as soon as playing starts.
        Run(PlayCor(std::exchange(m_recipe, nullptr)));
    } else {
        GetObject().Destroy();
        onFailedToShow("the advert is not ready");
    }
}

Task RewardedAd::PlayCor(TemplatePtr recipe) {
    const Ref<AdvertPlayer> player = recipe->Instantiate(&GetObject())->Get<AdvertPlayer>();
    onOpening();
    const bool isWatched = co_await player->PlayCor();
    GetObject().Destroy();
    if (isWatched) onRewardEarned(1, "Reward");
    onClosed();
}

}  // namespace hexfront
