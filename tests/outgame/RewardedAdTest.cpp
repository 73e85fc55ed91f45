/*
 * Loads one advert for each outcome, namely watched to the end, closed early, failed to load and
 * failed to show, and compares the events it raised, joined into one string, with the expected
 * order.
 */
#include "outgame/adverts/AdvertService.h"
#include "outgame/adverts/RewardedAd.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using RewardedAdvert = GameTest;

TEST_F(RewardedAdvert, RaisesTheEventsOfEachOutcomeAndLeavesNothingBehind) {
    const struct {
        std::optional<AdvertService::Step> failure;
        const char* script;
        const char* events;
    } cases[]{
        {std::nullopt, "until text 広告（サンプル）\nwait 6", "loaded opening reward closed "},
        {std::nullopt, "wait 3\ntap AdvertCloseButton\nwait 6", "loaded opening closed "},
        {AdvertService::Step::Load, "wait 1", "unloadable "},
        {AdvertService::Step::Show, "wait 1", "loaded unshowable "},
    };
    Boot();
    for (const auto& c : cases) {
        std::string events;
        const Ref<RewardedAd> advert = RewardedAd::Create("unit", *Object::Find("Title"));
        const auto note = [&events](const char* name) {
            return [&events, name](auto...) { events += name; };
        };
        advert->onLoaded.Add({advert, note("loaded ")});
        // Added after the note, so "loaded" is written down before Show can raise anything. A
        // failed load never gets here, which is why its row expects "unloadable" alone.
        advert->onLoaded.Add({advert.Get(), &RewardedAd::Show});
        advert->onFailedToLoad.Add({advert, note("unloadable ")});
        advert->onOpening.Add({advert, note("opening ")});
        advert->onFailedToShow.Add({advert, note("unshowable ")});
        advert->onRewardEarned.Add({advert, note("reward ")});
        advert->onClosed.Add({advert, note("closed ")});

        // Set just before the load so that the failure falls on this advert.
        if (c.failure) AdvertService::FailNext(*c.failure);
        advert->Load();
        Drive(c.script);
        EXPECT_EQ(events, c.events);
        // The reference turns false once the advert is destroyed, which has to happen after
        // failures too.
        EXPECT_FALSE(advert) << c.events;
    }
}

}  // namespace
}  // namespace hexfront
