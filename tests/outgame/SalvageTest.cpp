/*
 * Checks the salvage screen from the price prompt through the crane animation to the result window
 * and the saved stock. Open sets the exact balance and enters from the home screen, so the tests
 * can expect exact totals afterwards. A finished draw waits in the static
 * GachaSceneScript::GachaResultData until the window is closed; the fishing test fills and resets
 * that field by hand.
 */
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "drive/Sight.h"
#include "outgame/salvage/GachaEffectScript.h"
#include "outgame/salvage/GachaSceneScript.h"
#include "player/ConnectionManager.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

ConnectionManager& Player() {
    return *ConnectionManager::GetInstance();
}

class Salvage : public GameTest {
protected:
    // Has to start on the home screen, where the button is. The amounts replace what the player
    // held instead of adding to it.
    void Open(int diamonds, int tickets = 0, int tenTickets = 0) {
        Player().SetItemValue(item::kDiamond, diamonds);
        Player().SetItemValue(item::kSingleTicket, tickets);
        Player().SetItemValue(item::kTenTicket, tenTickets);
        Drive("tap GachaButton\nuntil screen Gacha\nwait 0.2");
    }
};

TEST(SalvagePyramid, FillsFromTheBottomLeft) {
    // Rows hold four, three, two and one prizes from the bottom up. Places in a row are 140 apart,
    // and each row starts 70 further right and 98 higher: number 3 ends the bottom row at 250 + 3
    // * 140 = 670, number 4 starts the next at 320, and number 9 is the top.
    const std::pair<int, Vec2> cases[]{{0, {250, -270}}, {3, {670, -270}}, {4, {320, -172}},
                                       {6, {600, -172}}, {7, {390, -74}},  {9, {460, 24}}};
    for (const auto& [number, place] : cases)
        EXPECT_LT(distance(GachaSceneScript::PyramidSlot(number), place), 0.01F) << number;
}

TEST_F(Salvage, OffersOnlyWhatCanBePaidAndSpendsTicketsFirst) {
    BootToHome();
    // One diamond short of the single draw, which costs 300.
    Open(299);
    EXPECT_FALSE(drive::PointOfObject("OneGachaButton"));
    EXPECT_FALSE(drive::PointOfObject("TenthGachaButton"));

    Drive("tap Back\nuntil screen Home\nwait 0.5");
    Open(5000, 1, 1);
    // Each ticket pays for one draw, and only the third prompt asks for diamonds. That draw is not
    // made, so all 5000 remain.
    Drive(R"(tap OneGachaButton
             until text サルベージチケットを消費してサルベージを1回
             tap r
             tap CloseResultButton
             tap TenthGachaButton
             until text 10連サルベージチケットを消費
             tap r
             tap CloseResultButton
             tap OneGachaButton
             until text 300石を消費
             tap l)");
    EXPECT_EQ(Player().LoadItemValue(item::kSingleTicket), 0);
    EXPECT_EQ(Player().LoadItemValue(item::kTenTicket), 0);
    EXPECT_EQ(Player().LoadItemValue(item::kDiamond), 5000);
}

TEST_F(Salvage, AFirstTenDrawEndsOnTheBestPoolAndIsKept) {
    BootToHome();
    Open(6000);
    const int draws = Player().GetGachaCount();
    EXPECT_TRUE(Object::Find("FirstRareBanner"));
    Drive("tap TenthGachaButton\nuntil text ※初回10連\ntap r\nwait 1");

    ASSERT_TRUE(GachaSceneScript::GachaResultData);
    // Copied, because closing the window resets the result while the prize is still needed for the
    // check after the login.
    const GachaRewardData last = GachaSceneScript::GachaResultData->rewards.at(9);
    EXPECT_EQ(last.rarity, salvage_rarity::kSSR);
    EXPECT_TRUE(drive::ReachableButtons().empty()) << "nothing may interrupt the crane";

    Drive(
        "until object CloseResultButton\ntap Prize9\nuntil text のパーツ\ntap-at 20 880\ntap "
        "CloseResultButton\nwait 0.2");
    EXPECT_FALSE(GachaSceneScript::GachaResultData);
    EXPECT_FALSE(Object::Find("FirstRareBanner"));
    EXPECT_TRUE(Object::Find("CanCreateTag"));
    const Ref<Object> result = Object::Find("Gacha")->FindDescendant("SalvageResult");
    EXPECT_TRUE(result->GetAllInChildren<GachaEffectScript>().empty()) << "the finds go with the window";

    // Logging in again shows that the draw was stored and not just held by the screen.
    Relogin();
    EXPECT_EQ(Player().GetGachaCount(), draws + 10);
    EXPECT_EQ(Player().LoadItemValue(item::kDiamond), 3000);
    // At least one rather than exactly one, since the other nine draws may have given parts of the
    // same unit.
    EXPECT_GE(Player().LoadUnitPartsValue(last.ItemId), 1);
}

TEST_F(Salvage, ADrawThatCanNoLongerBePaidIsRefused) {
    BootToHome();
    Open(300);
    const int draws = Player().GetGachaCount();
    Drive("tap OneGachaButton\nuntil object r");
    // The balance falls while the prompt is open, so the price has to be checked again when the
    // draw is confirmed, not only when the button is offered.
    Player().SetItemValue(item::kDiamond, 299);
    Drive("tap r\nuntil text ダイヤが足りません");

    EXPECT_EQ(Player().GetGachaCount(), draws);
    EXPECT_FALSE(drive::PointOfObject("OneGachaButton"));
    Drive("tap Back\nuntil screen Home");
}

// The crane finishes its round of frames, hauls for 4 frames and raises for 7. The last of those stays a
// while, and the find flies, bursts and is shown in the window, whose close button waits for the reveal. Each
// wait ends on the first frame after its time.
TEST_F(Salvage, AOneDrawFollowsTheCraneToTheWindow) {
    BootToHome();
    Open(300);
    const Ref<Image> crane = Object::Find("Crane")->Get<Image>();
    const auto isShowing = [&crane](std::string_view frame) {
        return [&crane, frame] { return crane->GetSprite() && crane->GetSprite()->Name() == frame; };
    };
    // Advances one frame at a time and returns how many it took, or 0 if the condition already
    // holds. Consecutive calls therefore measure consecutive parts of the animation.
    const auto framesUntil = [this](const std::function<bool()>& isMet) {
        int frames = 0;
        for (; !isMet(); ++frames) m_driver->RunFrames();
        return frames;
    };
    const auto framesOf = [](std::initializer_list<float> waits) {
        int frames = 0;
        // Each wait is rounded up by itself because the next one starts on a whole frame. The
        // small subtraction keeps float error from adding a frame: with frames of a sixtieth of a
        // second, 0.15 is 9 frames even if the division gives slightly more than 9.
        for (const float wait : waits)
            frames += static_cast<int>(std::ceil(wait / drive::Driver::kFrameSeconds - 1e-3F));
        return frames;
    };
    const Ref<Object> window = Object::Find("Gacha")->FindDescendant("SalvageResult");
    const Ref<Object> close = window->FindDescendant("CloseResultButton");
    Drive("tap OneGachaButton\nuntil text 300石を消費\ntap r");

    constexpr float kFrame = 0.15F;
    // The crane may be anywhere in its round when the draw is confirmed, so this part has only an
    // upper limit.
    EXPECT_LE(framesUntil(isShowing("m24chaffee_gacha30000")), 9 * framesOf({kFrame}) + 1);
    // Four hauling frames and seven raising ones make eleven, with ten steps from the first to the
    // last.
    EXPECT_NEAR(framesUntil(isShowing("m24chaffee_gacha30006")), 10 * framesOf({kFrame}), 1);
    const int held = framesOf({1, kFrame});
    EXPECT_NEAR(framesUntil(isShowing("m24chaffee_gacha0000")), held, 1);
    // These waits run from the crane's last raised frame, but the count starts only after that
    // frame was held, so the held time is taken off.
    EXPECT_NEAR(framesUntil([&window] { return window->IsShown(); }), framesOf({0.1F, 0.8F, 2.2F}) - held, 1);
    EXPECT_FALSE(close->IsShown());
    EXPECT_NEAR(framesUntil([&close] { return close->IsShown(); }), framesOf({0.5F, 0.1F, 0.5F}), 1);
    Drive("tap CloseResultButton\nwait 0.2");
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(window->GetAllInChildren<GachaEffectScript>().empty());
}

TEST_F(Salvage, TheOddsGiveEachPrizeALine) {
    BootToHome();
    Open(0);
    Drive("tap RateButton\nuntil text SSR (7%)");
    // The match spans a line break: one prize's line ends and the next begins with a bullet.
    EXPECT_TRUE(drive::IsTextVisible("個\n・"));
}

TEST_F(Salvage, FishingLandsAPendingDrawAndLeadsToTheCrane) {
    Boot("Fishing");
    Player().DebugEventFlagOn();
    // A pending result is what makes the button land a catch; once it is reset below, the same
    // button leads to the crane.
    GachaSceneScript::GachaResultData = GachaResultData{{GachaRewardData{}}};
    // The catch must appear between 1.8 and about 2.2 seconds after the tap, hence the check on
    // either side.
    Drive("tap FishButton\nwait 1.8");
    EXPECT_TRUE(Object::Find("Sea")->Get<Image>()->GetSprite());
    EXPECT_FALSE(Object::Find("Catch"));
    Drive("wait 0.4");
    EXPECT_TRUE(Object::Find("Catch"));
    GachaSceneScript::GachaResultData.reset();
    Drive("tap FishButton\nuntil screen Gacha");
}

}  // namespace
}  // namespace hexfront
