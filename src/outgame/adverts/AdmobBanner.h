#pragma once

#include "outgame/adverts/BannerView.h"

namespace hexfront {

/// The kept holder of the one banner advert, which stays as the last screen left it.
class AdmobBanner : public Component {
public:
    static Ref<AdmobBanner> GetInstance() { return s_instance; }

    /// Creates the banner, the first time only. Until then it can be neither shown nor hidden.
    void Init();
    void ShowBanner() { SetShown(true); }
    void HideBanner() { SetShown(false); }

    bool IsShown() const { return isShow; }

private:
    void Awake() override;
    void SetShown(bool isShown);

    static inline Ref<AdmobBanner> s_instance;

    Ref<BannerView> m_bannerView;
    bool isShow = false;
};

}  // namespace hexfront
