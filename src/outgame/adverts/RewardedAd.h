#pragma once

#include <string>

#include "engine/Prelude.h"

namespace hexfront {

/// One advert that earns a reward when it is watched to its end. Create it, subscribe, `Load`, and `Show` it
/// once it is loaded. It is used once, and destroys itself after `onClosed` or either failure.
class RewardedAd : public Component {
public:
    /// It goes with `owner` at the latest.
    static Ref<RewardedAd> Create(std::string adUnitId, Object& owner);

    /// Raises `onLoaded` or `onFailedToLoad` in a later frame.
    void Load() { Run(LoadCor()); }
    bool IsLoaded() const { return m_recipe != nullptr; }

    /// Raises `onFailedToShow`; or else `onOpening`, and covers the whole screen until `onClosed`.
    /// `onRewardEarned` comes just before that, unless the player leaves early by "AdvertCloseButton".
    void Show();

    Event<> onLoaded;
    Event<std::string> onFailedToLoad;
    Event<> onOpening;
    Event<std::string> onFailedToShow;
    /// The amount and the kind of the reward.
    Event<int, std::string> onRewardEarned;
    Event<> onClosed;

private:
    Task LoadCor();
    Task PlayCor(TemplatePtr recipe);

    std::string m_adUnitId;
    TemplatePtr m_recipe;
};

}  // namespace hexfront
