/*
 * Buys offers, claims mission rewards and takes gifts through the service, then checks the record
 * they change. Purchases, rewards and gifts end up in one item stock with one cap, so a mistake in
 * one shows up in the lists the others read. Gift lists are JSON texts planted in m_server.files;
 * fetching one drops faulty entries, and taking a gift needs both the gift and its key. Several
 * tests log in again from the stored text, to check what the save holds and not just what is in
 * memory.
 */
#include "player/ServerTexts.h"
#include "support/RulesTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using Items = std::vector<ItemData>;

class Shop : public RulesTest {
protected:
    // Loads the shop again for each purchase, so the offer carries its current count. A position
    // past the end throws from at().
    static ShopRecieveData Buy(int shopIndex, std::size_t position) {
        return Service().BuyShopItem(Service().LoadShopData(shopIndex).ShopItemDatum.at(position), 1);
    }
};

TEST_F(Shop, ListsItsOwnOffersByPosition) {
    const ShopRecieveData goods = Service().LoadShopData(shop::kDaily);
    ASSERT_EQ(goods.ShopItemDatum.size(), 3U);
    // Matched by position in the struct, so a new or moved field breaks this line. The price of
    // 150 less 10 percent is the 135 that the next test pays.
    EXPECT_THAT(goods.ShopItemDatum[0], testing::FieldsAre(0, 10, 2, 0, 150, 10, 3, 0, 0, 0, 0));
    EXPECT_EQ(std::tuple(goods.ShopItemDatum[1].Id, goods.ShopItemDatum[1].ShopListIndex), std::tuple(2, 1));
    // The currencies are listed even at a stock of zero.
    EXPECT_EQ(goods.HasCosts, (Items{{0, 0}, {3, 0}}));
}

TEST_F(Shop, SellsAtTheDiscountedPriceOrChangesNothing) {
    // One short of the discounted 135, though far short of the full 150.
    Service().AddItemCheckSafe(item::kMoney, 134);
    const SaveData before = Record();
    EXPECT_FALSE(Buy(shop::kDaily, 0).SuccessBuy);
    // No offer has this id, so the refusal comes without a price in its message.
    EXPECT_FALSE(Service().BuyShopItem({.Id = 99}, 1).SuccessBuy);
    EXPECT_THAT(TakeErrors(), ElementsAre("cant buy = 135 res = 134 costId = 0", "cant buy"));
    // The whole record is compared, so a refused purchase may not count towards the offer's limit
    // either.
    EXPECT_TRUE(Record() == before);

    // Now exactly 135, which the purchase spends to the last coin. The two purchases after it
    // therefore succeed with no money at all.
    Service().AddItemCheckSafe(item::kMoney, 1);
    EXPECT_TRUE(Buy(shop::kDaily, 0).SuccessBuy);
    EXPECT_EQ(Buy(shop::kDaily, 1).ShopItemDatum[1].LimitCurrent, 1) << "a price that rounds to nothing";
    EXPECT_TRUE(Buy(shop::kWeekly, 0).SuccessBuy) << "an advert's offer";
    // Items at zero are left out, so the spent money does not appear.
    EXPECT_EQ(Service().LoadHasItems(), (Items{{10, 2}, {11, 1}, {12, 1}}));
}

TEST_F(Shop, KeepsAGrantOfTheItemThatPaidForIt) {
    // The offer pays out the same item it costs: 40 + 100 - 30 = 110.
    Service().AddItemCheckSafe(item::kMoney, 40);
    Buy(shop::kDaily, 2);
    EXPECT_EQ(Service().LoadItemValue(item::kMoney), 110);

    // The goods come first and stop at the cap; the price is paid after.
    Service().SetItemValue(item::kMoney, ConnectionManager::ITEM_MAX_VALUE);
    // The cap swallows the 100 granted and then 30 are paid, leaving the cap less 30. Paying first
    // would have ended at the cap itself.
    Buy(shop::kDaily, 2);
    EXPECT_EQ(Service().LoadItemValue(item::kMoney), ConnectionManager::ITEM_MAX_VALUE - 30);
}

TEST_F(Shop, AnEventsPurchaseStillCountsAfterARestart) {
    Buy(5, 0);
    LogIn(StoredText());
    EXPECT_TRUE(Service().HasSkin(2));
    EXPECT_EQ(Service().LoadShopData(5).ShopItemDatum[0].LimitCurrent, 1);
}

TEST_F(Shop, SellsALookOnceAtItsFullPrice) {
    // Looks ignore the discount: with it 250 would do, yet 499 is refused and 500 is taken.
    const ShopSkinRow offer{.SkinId = 1, .Price = 500, .Discount = 50};
    Service().AddItemCheckSafe(item::kDiamond, 499);
    EXPECT_EQ(Service().BuySkin(offer), "交換用アイテムが足りません");
    Service().AddItemCheckSafe(item::kDiamond, 1);
    EXPECT_EQ(Service().BuySkin(offer), std::nullopt);
    // The stock is at zero by now, so this answer shows that ownership is checked before the
    // price. An empty result means success.
    EXPECT_EQ(Service().BuySkin(offer), "所持済みのスキンです");
    EXPECT_EQ(Service().LoadItemValue(item::kDiamond), 0);
}

TEST_F(Shop, PurchasesCompleteAMissionWhoseRewardIsTakenOnce) {
    // The flag is still down before each of the three purchases and up after the third.
    for (int purchase = 0; purchase < 3; ++purchase) {
        EXPECT_FALSE(Service().MissionLoad().hasAnyCompleteMission);
        Buy(shop::kWeekly, 0);
    }
    EXPECT_TRUE(Await(Service().LoadUserAsync(false))->hasAnyCompleteMission);
    EXPECT_EQ(Service().MissionLoad().data[mission_type::kEvent].progress, 0);
    RunFrames(2);

    const MissionReward reward = Service().RecieveMissionRewardAsync(0);
    // The third number is the kind of reward: 1 for an item, 2 for unit parts, 3 for a look. That
    // is why the 2 is found by HasSkin below and the 4 is not among the items.
    EXPECT_EQ(reward.rewards.data, (Items{{3, 30, 1}, {2, 1, 3}, {4, 1, 2}}));
    EXPECT_FALSE(reward.missions.hasAnyCompleteMission);
    LogIn(StoredText());
    // Claimed again after a login, so it is the save that remembers the claim. The stock below
    // still holds one reward of 30 and the three goods bought.
    EXPECT_EQ(Service().RecieveMissionRewardAsync(0).rewards.data, Items{});
    EXPECT_EQ(Service().LoadHasItems(), (Items{{3, 30}, {11, 3}}));
    EXPECT_TRUE(Service().HasSkin(2));

    // The span covers counters 4 to 8. Claiming mission 0 twice and the others once must leave no
    // counter there above one.
    for (const int id : {1, 2, 3, 4}) Service().RecieveMissionRewardAsync(id);
    EXPECT_THAT(std::span(Record().FlagAllCounts).subspan(4, 5), ElementsAre(0, 1, 1, 1, 0));
}

using Gifts = RulesTest;

TEST_F(Gifts, AFaultyOneIsLeftOutAndTheOthersAreTakenOnce) {
    // Keys and gifts belong together by position. Left out are the gifts with an item id of 256, a
    // look id of -1, an empty key, an id that names no item, and the seventh gift, which has no
    // key among the six.
    m_server.files["giftitems_txt.txt"] = R"({"Hashes": ["a", "b", "c", "", "e", "f"], "Items": [
        {"Title": "item", "Items": [{"rewardtype": 1, "itemid": 3, "minvalue": 1}, {"rewardtype": 1, "itemid": 256}]},
        {"Title": "look", "Items": [{"rewardtype": 3, "itemid": -1}]},
        {"Title": "sound", "Items": [{"rewardtype": 3, "itemid": 1}, {"rewardtype": 1, "itemid": 10, "minvalue": 5},
                                     {"rewardtype": 2, "itemid": 4, "minvalue": 1}]},
        {"Title": "blank"},
        {"Title": "extreme", "Items": [{"rewardtype": 1, "itemid": 10, "minvalue": -9},
                                       {"rewardtype": 1, "itemid": 0, "minvalue": 2147483647}]},
        {"Title": "unused", "Items": [{"rewardtype": 1, "itemid": 60, "minvalue": 1}]},
        {"Title": "keyless"}]})";
    const GiftItemDatum gifts = Await(Service().GetGiftItemsAsync());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("item"), HasSubstr("look"), HasSubstr("blank"),
                                          HasSubstr("unused"), HasSubstr("keyless")));
    ASSERT_THAT(gifts.Items,
                ElementsAre(Field(&GiftItemData::Title, "sound"), Field(&GiftItemData::Title, "extreme")));
    // The survivors keep their own keys although gifts before and between them were dropped.
    // Closing up one list without the other would pair them wrongly.
    ASSERT_THAT(gifts.Hashes, ElementsAre("c", "e"));

    // The first pass takes both gifts, the second is refused both.
    for (const bool isNew : {true, false}) {
        for (const std::size_t i : {0U, 1U})
            EXPECT_EQ(Service().RecieveGiftReward(gifts.Items[i], gifts.Hashes[i]), isNew);
    }
    // The -9 takes nothing away, and the largest int stops at the cap instead of overflowing.
    EXPECT_EQ(Service().LoadHasItems(), (Items{{0, 9'999'999}, {10, 5}}));
    // The parts listed in the gift are not granted, while the item and the look beside them are.
    EXPECT_EQ(Service().LoadHasUnitItems(), Items{});
    EXPECT_TRUE(Service().HasSkin(1));
}

TEST_F(Gifts, OneThatWouldGrantNothingIsLeftOutAndCannotBeTaken) {
    // The amount is minvalue, so a maxvalue of 5 does not rescue the first gift. In "half" the
    // entry without an amount is dropped and the gift stays for its other entry. The last key has
    // 300 characters, more than the 256 that a key may have.
    m_server.files["giftitems_txt.txt"] =
        R"({"Hashes": ["zero", "minus", "kind", "parts", "none", "half", ")" + std::string(300, 'k') +
        R"("], "Items": [
        {"Title": "zero", "Items": [{"rewardtype": 1, "itemid": 10, "minvalue": 0, "maxvalue": 5}]},
        {"Title": "minus", "Items": [{"rewardtype": 1, "itemid": 10, "minvalue": -3}]},
        {"Title": "kind", "Items": [{"rewardtype": 7, "itemid": 10, "minvalue": 5}]},
        {"Title": "parts", "Items": [{"rewardtype": 2, "itemid": 4, "minvalue": 1}]},
        {"Title": "none", "Items": []},
        {"Title": "half", "Items": [{"rewardtype": 1, "itemid": 10}, {"rewardtype": 1, "itemid": 3, "minvalue": 5}]},
        {"Title": "long key", "Items": [{"rewardtype": 1, "itemid": 3, "minvalue": 1}]}]})";
    const GiftItemDatum gifts = Await(Service().GetGiftItemsAsync());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("zero"), HasSubstr("minus"), HasSubstr("kind"),
                                          HasSubstr("parts"), HasSubstr("none"), HasSubstr("long key")));
    ASSERT_THAT(gifts.Hashes, ElementsAre("half"));
    EXPECT_THAT(gifts.Items[0].Items, ElementsAre(Field(&RewardItemData::itemid, 3)));

    // Handed over directly, past the filtering of the list, the gift is still refused, and its key
    // is not marked as taken.
    EXPECT_FALSE(Service().RecieveGiftReward({.Items = {{reward_type::kItem, 10, 0, 5}}}, "zero"));
    EXPECT_FALSE(Service().IsAlreadyGetGift("zero"));
}

TEST_F(Gifts, AnUnreadableListIsAnEmptyBox) {
    m_server.files["giftitems_txt.txt"] = "<html>";
    EXPECT_THAT(Await(Service().GetGiftItemsAsync()).Items, testing::IsEmpty());
}

TEST_F(Gifts, TheSaveKeepsTheKeysOfTheGiftsThatTheServerStillLists) {
    // Publishes a list with one gift per key, each worth one of item 3, and fetches it as the game
    // would. The fetch matters as much as the result, because it is what prunes the stored keys.
    const auto offer = [this](const std::vector<std::string>& keys) {
        std::string hashes;
        std::string items;
        for (const std::string& key : keys) {
            hashes += (hashes.empty() ? "\"" : ", \"") + key + "\"";
            items +=
                (items.empty() ? "" : ", ") +
                std::string(R"({"Title": "t", "Items": [{"rewardtype": 1, "itemid": 3, "minvalue": 1}]})");
        }
        m_server.files["giftitems_txt.txt"] = R"({"Hashes": [)" + hashes + R"(], "Items": [)" + items + "]}";
        return Await(Service().GetGiftItemsAsync());
    };
    // For years a new gift each day, under the longest key, offered alongside the day before's.
    std::string yesterday = "first";
    for (int day = 0; day < 1500; ++day) {
        // The day number padded with zeros to 256 characters, so the keys are distinct and of full
        // length.
        const std::string today = fmt::format("{:0>256}", day);
        const GiftItemDatum gifts = offer({yesterday, today});
        ASSERT_EQ(gifts.Hashes.size(), 2U);
        // On day 0 the key "first" is new. From then on it is the key taken the day before, which
        // must have survived today's fetch.
        EXPECT_EQ(Service().RecieveGiftReward(gifts.Items[0], yesterday), day == 0);
        EXPECT_TRUE(Service().RecieveGiftReward(gifts.Items[1], today));
        yesterday = today;
    }
    // Neither a list that does not read nor one that lists nothing, as a server that went wrong may send,
    // forgets what was taken: else every gift could be taken again once the list came back.
    for (const char* wrong :
         {"<html>", "{}", R"({"Hashes": [], "Items": []})", R"({"error": "busy"})",
          R"({"Items": [{"Title": "t", "Items": [{"rewardtype": 1, "itemid": 3, "minvalue": 1}]}]})"}) {
        m_server.files["giftitems_txt.txt"] = wrong;
        Await(Service().GetGiftItemsAsync());
    }
    // Of the five wrong lists just the last logs an error. Errors gather until they are taken, so
    // this also shows that the 1500 days before passed without one.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no key")));
    ASSERT_EQ(offer({yesterday}).Hashes.size(), 1U);
    EXPECT_FALSE(Service().RecieveGiftReward(offer({yesterday}).Items[0], yesterday));

    // A list far longer than any real one offers its first gifts only, and the save keeps no more keys.
    std::vector<std::string> many{yesterday};
    // The key already taken comes first, so it stays within the part of the list that is kept.
    for (std::size_t i = 1; i < 3 * server_text::kMostGifts; ++i) many.push_back(fmt::format("{:0>256}", i));
    EXPECT_EQ(offer(many).Hashes.size(), server_text::kMostGifts);
    EXPECT_EQ(TakeErrors().size(), 1U);
    // A key that was not taken moves the taken one to second place. The record checked below must
    // hold the taken key and not this one.
    many.insert(many.begin(), "somebody else's");
    offer(many);
    EXPECT_EQ(TakeErrors().size(), 1U);

    Service().Save();
    const std::string stored = StoredText();
    // Had no key been forgotten, 1500 keys of 256 characters would fill 384,000 bytes.
    EXPECT_LT(stored.size(), 20'000U);
    LogIn(stored);
    EXPECT_THAT(Record().Gifts, ElementsAre(yesterday));
    // One from the gift "first" and one for each of the 1500 days.
    EXPECT_EQ(Service().LoadItemValue(item::kDiamond), 1501);
}

TEST_F(Gifts, TitlesAndDescriptionsAreCutOnACharacterBoundaryBeforeTheBoxShowsThem) {
    // Our own gift's texts, and ones of a size that once took gigabytes to lay out.
    const std::string title = "着任おめでとうございます！";
    const std::string description =
        "司令部から、新しい指揮官へのお祝いです。10連サルベージで仲間を探しましょう。";
    std::string huge;
    // Three bytes in UTF-8, so the text has 300,000 bytes. The "ab" put in front shifts the
    // characters to start at bytes 2, 5, 8 and so on, so a cut at a round multiple of three would
    // split one.
    for (int i = 0; i < 100'000; ++i) huge += "贈";
    m_server.files["giftitems_txt.txt"] = R"({"Hashes": ["welcome", "huge"], "Items": [
        {"Title": ")" + title + R"(", "Descript": ")" +
                                          description + R"(",
         "Items": [{"rewardtype": 1, "itemid": 3, "minvalue": 1}]},
        {"Title": "ab)" + huge + R"(", "Descript": "ab)" +
                                          huge + R"(",
         "Items": [{"rewardtype": 1, "itemid": 3, "minvalue": 1}]}]})";
    const GiftItemDatum gifts = Await(Service().GetGiftItemsAsync());
    ASSERT_EQ(gifts.Items.size(), 2U);
    EXPECT_EQ(std::tie(gifts.Items[0].Title, gifts.Items[0].Descript), std::tie(title, description));
    // One error covers both texts of the gift, and the ordinary gift causes none.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut short")));

    const GiftItemData& cut = gifts.Items[1];
    for (const std::string& text : {cut.Title.substr(2), cut.Descript.substr(2)}) {
        // The rest must be an unaltered beginning of the text, with nothing appended to mark the
        // cut.
        EXPECT_TRUE(huge.starts_with(text));
        // With the two letters removed, a remainder here would mean that part of a character was
        // left at the end.
        EXPECT_EQ(text.size() % 3, 0U) << "whole characters";
        EXPECT_GE(text.size(), 30U);
        EXPECT_LT(text.size(), 3'000U);
    }
}

}  // namespace
}  // namespace hexfront
