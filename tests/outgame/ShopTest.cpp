/*
 * Buys items and skins in the shop by script and checks prices, limits, messages and the stored
 * result. The fixture starts every test at home, and Enter goes from there through one of the
 * shop's doors. Some tests drive whole purchases and log in again to see what was kept, while
 * others put made-up offers straight into a row. Limits and balances are read back through
 * ConnectionManager rather than from the screen alone.
 */
#include "data/LocalDBAccesser.h"
#include "drive/Sight.h"
#include "framework/screens/SceneLoader.h"
#include "framework/ui/ub.h"
#include "outgame/adverts/AdvertService.h"
#include "outgame/shop/ShopItemButtonScript.h"
#include "outgame/shop/ShopSceneScript.h"
#include "player/ConnectionManager.h"
#include "support/GameTest.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {
namespace {

ConnectionManager& Player() {
    return *ConnectionManager::GetInstance();
}

// Looks the offer up again on every call, so a later call shows the purchases made since. It
// throws if the shop has no offers.
ShopItemData FirstOffer(int shopIndex) {
    return Player().LoadShopData(shopIndex).ShopItemDatum.at(0);
}

/// The digits that the header's last counter shows.
std::string DiamondCounter() {
    const Object& header = ItemValueViewerListScript::GetInstance()->GetObject();
    const Object& counter = header.GetAllInChildren<ItemValueVIewerScript>().back()->GetObject();
    std::string digits;
    // The images run from the lowest digit to the highest, so each is put in front: sprites ending
    // in 1, 2 and 3 give "321". Places that are not running or show no digit are left out.
    for (const Ref<Image>& image : counter.GetAllInChildren<Image>()) {
        if (image->IsRunning() && image->GetSprite() && image->GetSprite()->Name().starts_with("bitnum_"))
            digits.insert(digits.begin(), image->GetSprite()->Name().back());
    }
    return digits;
}

class Shop : public GameTest {
protected:
    void SetUp() override {
        BootToHome();
        // Marks the shop's first scenario as seen, so that it does not come between the scripted
        // taps.
        Player().SetCheckScenarioFlag(ScenarioFlag::Shop_First);
    }

    void Enter(const std::string& door) { Drive("tap ShopButton\ntap " + door + "\nwait 0.2"); }
};

TEST_F(Shop, WhatIsSoldOutComesBackAtFiveOrOnMonday) {
    const ShopItemData weekly = FirstOffer(shop::kWeekly);
    const int held = Player().LoadItemValue(weekly.ItemId);
    // Exactly enough for the whole weekly limit, so the balance must end at 0 and one more tap
    // must fail for want of payment.
    Player().SetItemValue(weekly.CostItemId, weekly.CostValue * weekly.LimitValue);
    Enter("ItemShopButton");
    Drive(
        "tap-text 取得\nuntil text を購入しました\nuntil text まいどー。\nuntil text 残り  0/1\ntap "
        "WeeklyTab");
    for (int i = 0; i < weekly.LimitValue; ++i) Drive("tap OfferButton\nwait 0.2");
    EXPECT_EQ(Player().LoadItemValue(weekly.ItemId), held + weekly.LimitValue);
    EXPECT_EQ(Player().LoadItemValue(weekly.CostItemId), 0);
    Drive("tap OfferButton\nuntil text 足りてないんだけど―？");
    EXPECT_EQ(TakeErrors().size(), 1U);

    // The purchases were made on a Wednesday at noon.
    const struct {
        int hoursLater;
        bool isDailySoldOut;
        bool isWeeklySoldOut;
    } visits[]{{16, true, true}, {1, false, true}, {95, false, true}, {1, false, false}};
    // The hours add up from Wednesday noon: 16 lead to Thursday 4:00, 1 more to 5:00, 95 more to
    // Monday 4:00 and the last to Monday 5:00. Each reset is thus tried an hour before it and on
    // the hour itself.
    for (const auto& visit : visits) {
        Drive(fmt::format("clock +{}", visit.hoursLater));
        // Returns to the home screen, from which Enter has to start, with the shop's limits read
        // at the new time.
        Relogin();
        SCOPED_TRACE(m_setup.clock->ToString());
        Enter("ItemShopButton");
        EXPECT_EQ(drive::IsTextVisible("売り切れ"), visit.isDailySoldOut);
        Drive("tap WeeklyTab\nwait 0.2");
        EXPECT_EQ(drive::IsTextVisible("売り切れ"), visit.isWeeklySoldOut);
    }
}

TEST_F(Shop, AnOfferRowShowsItsPriceKindAndWhatIsLeft) {
    const struct {
        // A price of 500 less 30 percent shows as 350. A discount of 100 and a price of 0 both
        // count as free, and a cost item of -1 makes the offer one for an advert whatever its
        // price. The last row is sold out but still shows its price.
        int costItemId, price, discount, limit, bought;
        std::string priceText, freeText, label;
    } cases[]{
        {item::kMoney, 500, 30, 3, 0, "350", "", "購入"},
        {item::kMoney, 500, 100, 3, 1, "", "無料！", "取得"},
        {item::kMoney, 0, 0, 3, 2, "", "無料！", "取得"},
        {-1, 500, 0, 3, 0, "", "広告視聴で入手", "A D"},
        {item::kMoney, 500, 0, 3, 3, "500", "", "購入"},
    };
    Enter("ItemShopButton");
    // One row takes all the cases in turn, so each must also clear what the one before it left on
    // show.
    const Ref<ShopItemButtonScript> row = Object::FindComponent<ShopItemButtonScript>();
    const auto isShown = [&row](std::string_view name) {
        return ub::SearchChild(row->GetObject(), name)->IsActive();
    };
    const auto text = [&row](std::string_view name) {
        return ub::SearchChild<Text>(row->GetObject(), name)->GetText();
    };
    const auto label = [&row] {
        // Searched inside the button, so that a label elsewhere in the row cannot be picked up.
        return ub::SearchChild<Text>(*ub::SearchChild(row->GetObject(), "OfferButton"), "Label")->GetText();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeText + c.priceText);
        ShopItemData offer = FirstOffer(shop::kDaily);
        offer.ItemType = offer_type::kItem;
        offer.ItemId = item::kFuel;
        offer.CostItemId = c.costItemId;
        offer.CostValue = c.price;
        offer.CostDiscount = c.discount;
        offer.LimitValue = c.limit;
        offer.LimitCurrent = c.bought;
        // No handler is needed, as the row is only read here and never tapped.
        row->SetData(offer, nullptr);
        EXPECT_EQ(text("PriceText"), c.priceText);
        EXPECT_EQ(text("FreeText"), c.freeText);
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(isShown("CostIcon"), !c.priceText.empty());
        // Counts down: with a limit of 3 and 1 bought, the text is 2/3.
        EXPECT_EQ(text("RemainText"), fmt::format("残り  {}/{}", c.limit - c.bought, c.limit));
        EXPECT_EQ(isShown("OfferButton"), c.bought < c.limit);
        EXPECT_EQ(isShown("SoldOutImage"), c.bought >= c.limit);
    }
}

TEST_F(Shop, OnlyAnAdvertWatchedToItsEndPaysAndNoneLeavesTheShopLocked) {
    const std::string notWatched = "until text 広告が最後まで視聴されませんでした。";
    const struct {
        std::optional<AdvertService::Step> failure;
        std::string script;
        bool isBeta = false;
        // The total so far, not the purchases of this case. The case that pays comes last because
        // its purchase stays and would spoil a zero expected after it.
        int purchases = 0;
    } cases[]{
        {std::nullopt, "tap l"},
        {std::nullopt, "until text ベータ版では", true},
        {std::nullopt, "tap r\ntap AdvertCloseButton\n" + notWatched},
        {AdvertService::Step::Load, "tap r\n" + notWatched},
        {AdvertService::Step::Show, "tap r\n" + notWatched},
        {std::nullopt, "tap r\nuntil text 広告が最後まで視聴されました。", false, 1},
    };
    const ShopItemData offer = FirstOffer(shop::kDaily);
    const int held = Player().LoadItemValue(offer.ItemId);
    Enter("ItemShopButton");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Player().SetBeta(c.isBeta);
        if (c.failure) AdvertService::FailNext(*c.failure);
        // Leaving the shop and entering it again after every outcome shows that the advert has not
        // left the buttons locked.
        Drive("tap-text A D\n" + c.script + "\nwait 5\ntap Back\ntap ItemShopButton");
        EXPECT_EQ(FirstOffer(shop::kDaily).LimitCurrent, c.purchases);
        EXPECT_EQ(Player().LoadItemValue(offer.ItemId), held + c.purchases * offer.ItemValue);
    }

    Drive("tap-text A D\ntap r\nuntil object AdvertCloseButton");
    // Sent directly while the advert is open, where no tap is needed to reach it; the shop must
    // ignore it and stay the current scene.
    SceneLoader::CallBack(ButtonEventType::HomeScene, 0, 0);
    EXPECT_EQ(SceneLoader::CurrentScene, SceneLoader::Scene::Shop);
}

TEST_F(Shop, SellsTheLookThatWasTappedLastAndOnlyOnce) {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    const ShopSkinRow offer = *tables->GetShopSkin(1);
    const UnitSkinRow skin = *tables->GetUnitSkin(offer.SkinId);
    const std::string buy = "tap BuySkinButton\ntap BuyButton\n";

    // One diamond short, so the first attempt is refused even though the skin has been chosen.
    Player().SetItemValue(item::kDiamond, offer.Price - 1);
    Enter("SkinShopButton");
    // Two looks are tapped one after the other, and the purchase must follow the second.
    Drive("tap SkinRow\ntap-text " + skin.SkinViewName + "\n" + buy +
          "until text 交換用アイテムが足りません");

    Player().SetItemValue(item::kDiamond, offer.Price + 777);
    // Backing out of the confirmation gives no skin, and the 777 left after the later purchase
    // shows that it cost nothing.
    Drive("tap BuySkinButton\ntap NoBuyButton");
    EXPECT_FALSE(Player().HasSkin(offer.SkinId));
    Drive(buy + "until text 獲得！\nwait 1\ntap-at 800 450\nuntil text 売り切れ");
    EXPECT_EQ(DiamondCounter(), "777");
    // A second purchase of the same skin is refused as already owned, so the balance is still 777
    // after the login.
    Drive(buy + "until text 所持済みのスキンです\ntap Back\ntap Back\nuntil screen Home\nwait 1");

    Relogin();
    EXPECT_TRUE(Player().HasSkin(offer.SkinId));
    EXPECT_EQ(Player().LoadItemValue(item::kDiamond), 777);
}

TEST_F(Shop, ABoughtLookCanBeWorn) {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    const ShopSkinRow offer = *tables->GetShopSkin(0);
    const UnitSkinRow look = *tables->GetUnitSkin(offer.SkinId);
    Player().SetItemValue(item::kDiamond, offer.Price);
    Enter("SkinShopButton");
    Drive("tap-text " + look.SkinViewName + R"(
          tap BuySkinButton
          tap BuyButton
          tap GetPanel
          tap HomeButton
          until screen Home
          wait 0.5
          tap UnitListButton
          until screen UnitList
          wait 0.5)");

    const auto& units = Player().LoadUnits();
    // The unit list is addressed by position, not by unit id, so the unit's place among the loaded
    // units is worked out first.
    const auto place = std::ranges::find(units, Player().LoadUnit(look.UnitId)) - units.begin();
    Drive(fmt::format("tap-event UnitStick {}\ntap SkinButton\ntap NextSkin\nuntil text {}", place,
                      look.SkinViewName));
    Drive("tap WearButton\nuntil object Worn\ntap Back\ntap HomeButton\nuntil screen Home\nwait 1");

    Relogin();
    const UnitData& unit = *Player().LoadUnit(look.UnitId);
    // The unit stores an index into its own list of skins, which has to be looked up before it can
    // be compared with a skin id.
    EXPECT_EQ(unit.GetUnitParam()->Skins.at(static_cast<std::size_t>(unit.unitSkinIndex)), look.id);
}

TEST_F(Shop, NamesAnOfferedLookFromTheTableOfLooks) {
    constexpr int kEventShop = 2;
    const ShopItemData offer = FirstOffer(kEventShop);
    // The test means something only if the offer is a skin, so it stops here if the table says
    // otherwise.
    ASSERT_EQ(offer.ItemType, offer_type::kSkin);
    const std::string name =
        "スキン「" + LocalDBAccesser::GetInstance()->GetUnitSkin(offer.ItemId)->SkinViewName + "」";
    Player().SetItemValue(offer.CostItemId, offer.CostValue);
    Enter("ItemShopButton");

    // Puts the event shop's offer into a row of the item shop with the scene's real handler, so
    // the tap below makes a true purchase and the name is checked both in the row and in the
    // message.
    Object::FindComponent<ShopItemButtonScript>()->SetData(
        offer, {ShopSceneScript::GetInstance().Get(), &ShopSceneScript::OnClickShopItemButton});
    Drive("until text " + name + "\ntap OfferButton\nuntil text " + name + "を購入しました");
}

}  // namespace
}  // namespace hexfront
