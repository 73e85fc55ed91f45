#pragma once

#include <string>

namespace hexfront {

/// The server's addresses, and the two ways to restart the game.
class GameConstance {
public:
    /// The member slots of a platoon and of a sortie.
    static constexpr int PLATOON_MEMBER_NUM = 8;

    /// Ends in "/".
    static std::string BASE_URL();
    static std::string NEWS_URL() { return BASE_URL() + "news_txt.txt"; }
    static std::string DATE_URL() { return BASE_URL() + "date.php"; }
    static std::string RESPONSE_URL() { return BASE_URL() + "response.txt"; }
    static std::string GIFT_ITEMS_URL() { return BASE_URL() + "giftitems_txt.txt"; }
    static std::string PRIVACYPOLICY_URL() { return BASE_URL() + "privacypolicy_txt.txt"; }
    static std::string TERMOFSERVICE_URL() { return BASE_URL() + "termofservice_txt.txt"; }

    /// Starts over from the boot screen. The persistent layer, and with it every open package, goes at the
    /// end of this frame, so the caller can still finish its step.
    static void Reboot();

    /// The same after deleting every cached package.
    static void RemoveCacheReboot();
};

}  // namespace hexfront
