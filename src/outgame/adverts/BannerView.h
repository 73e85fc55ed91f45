#pragma once

#include <string>

#include "engine/Prelude.h"

namespace hexfront {

/// The place of a banner advert, at the bottom of the screen. It is empty until an advert has loaded.
class BannerView : public Component {
public:
    void Load(std::string adUnitId) { Run(LoadCor(std::move(adUnitId))); }
    void SetVisible(bool isVisible);

private:
    Task LoadCor(std::string adUnitId);

    Ref<Object> m_advert;
    bool m_isVisible = false;
};

}  // namespace hexfront
