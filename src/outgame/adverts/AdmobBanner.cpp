/*
 * Creates a single banner view on its own object and passes later visibility requests on to it.
 */
#include "outgame/adverts/AdmobBanner.h"

#include "engine/host/Host.h"
#include "framework/Kept.h"

namespace hexfront {

void AdmobBanner::Awake() {
    KeepAsOnly(*this, s_instance);
}

void AdmobBanner::Init() {
    if (m_bannerView) return;
    Log::Info("new create");
    m_bannerView = GetObject().Add<BannerView>();
    m_bannerView->Load(Host::Get().GetSettings().bannerAdUnitId);
}

void AdmobBanner::SetShown(bool isShown) {
    // A request made before Init is dropped, and IsShown stays false.
    if (!m_bannerView) return;
    isShow = isShown;
    m_bannerView->SetVisible(isShown);
}

}  // namespace hexfront
