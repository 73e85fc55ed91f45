/*
 * Loads a banner advert and shows or hides it, remembering the wish while loading is under way.
 */
#include "outgame/adverts/BannerView.h"

#include "outgame/adverts/AdvertService.h"

namespace hexfront {

void BannerView::SetVisible(bool isVisible) {
    m_isVisible = isVisible;
    if (m_advert) m_advert->SetActive(isVisible);
}

Task BannerView::LoadCor(std::string adUnitId) {
    const TemplatePtr recipe = co_await AdvertService::LoadCor(std::move(adUnitId), "BannerAdvert");
    if (!recipe) co_return;
    m_advert = recipe->InstantiateInactive(&GetObject());
    // Applies the latest request, which may have come during the load.
    m_advert->SetActive(m_isVisible);
}

}  // namespace hexfront
