#pragma once

#include "framework/screens/SceneBaseScript.h"
#include "outgame/adverts/AdmobBanner.h"

namespace hexfront {

/// The hub: the player's plate, the clock, the home character, and a button for every other screen.
class HomeScript : public SceneBaseScript {
public:
    static void ShowBanner() { AdmobBanner::GetInstance()->ShowBanner(); }
    static void HideBanner() { AdmobBanner::GetInstance()->HideBanner(); }

    /// The event that the event hub is to show.
    static inline int EVENT_ID = 0;
    /// The visits since the last login.
    static inline int HomeCount = 0;
};

}  // namespace hexfront
