/*
 * Tests how a unit grows: levels, skills, panel cells, breakthroughs, gifts and looks. Two plain
 * tests call the panel's rules directly; the others play the screens through Drive() scripts and
 * compare the texts, colours and buttons shown with the player's data. The Growth fixture boots
 * the game and adds two units, Open() leads to the status screen of the first, and ExpectKept()
 * repeats the final checks after a save and a restart.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "assets/StreamingAssetManager.h"
#include "data/FriendShipUtil.h"
#include "data/ItemUtil.h"
#include "data/LocalDBAccesser.h"
#include "data/UnitStatus.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "framework/screens/SceneLoader.h"
#include "player/ConnectionManager.h"
#include "support/GameTest.h"
#include "units/status/CharacterTypeScript.h"
#include "units/status/GiftItemButton.h"
#include "units/status/HexManager.h"
#include "units/status/SkillPanelInspectorScript.h"

namespace hexfront {
namespace {

using drive::IsTextVisible;
using testing::ElementsAre;
using testing::IsEmpty;

// Cells 0 to 5 are open from the start; a later one opens once a neighbour is taken. Cell c of the
// first ring touches 6 + 2c and the cells on both sides of it: 4 opens 13, 14 and 15, while 0
// opens 6, 7 and, round the end of the ring, 17. Taking 17 as well adds 16, 34 and 35, and 17
// itself still counts as open.
TEST(SkillPanel, ACellOpensBesideATakenOne) {
    const auto openBeyondTheFirstRing = [](std::initializer_list<std::size_t> taken) {
        UnitData unit;
        for (const std::size_t cell : taken) unit.SkillPanels.at(cell) = true;
        std::vector<int> open;
        for (int cell = 0; cell < HexManager::kCellCount; ++cell) {
            if (cell < 6) {
                EXPECT_TRUE(HexManager::IsOpen(cell, unit));
            } else if (HexManager::IsOpen(cell, unit)) {
                open.push_back(cell);
            }
        }
        return open;
    };
    EXPECT_THAT(openBeyondTheFirstRing({}), IsEmpty());
    EXPECT_THAT(openBeyondTheFirstRing({0}), ElementsAre(6, 7, 17));
    EXPECT_THAT(openBeyondTheFirstRing({4}), ElementsAre(13, 14, 15));
    EXPECT_THAT(openBeyondTheFirstRing({0, 17}), ElementsAre(6, 7, 16, 17, 34, 35));
}

// A value that is no gain is left out: attack of -1 and fuel use of +2 both give an empty text.
// Fuel and ammunition count as bonuses when negative, and a positive ReloadSpeed is written with a
// minus. The order of the lines is the function's own, with reload before IgnoreArmor.
TEST(SkillPanel, AnEffectTellsOnlyItsBonuses) {
    const struct {
        SkillPanelRow row;
        const char* text;
    } cases[]{
        {{}, ""},
        {{.Atk = -1, .Fuel = 2}, ""},
        {{.Atk = 10, .Bullet = -5}, "火力 + 10\n消費弾薬 -5"},
        {{.Def = 1, .Health = 2, .Agi = 3, .Fuel = -4, .IgnoreArmor = 5, .ReloadSpeed = 6},
         "装甲 + 1\nHP + 2\n回避 + 3\n消費燃料 -4\n装填速度 - 6%\n装甲無視 + 5%"},
    };
    for (const auto& c : cases) EXPECT_EQ(SkillPanelInspectorScript::ToSkillPanelEffectText(c.row), c.text);
}

/// The status screen, opened from the unit list on the first of two units.
class Growth : public GameTest {
protected:
    static constexpr int kFirst = 1;
    static constexpr int kSecond = 5;

    Growth() {
        Boot("ItemList");
        for (const int id : {kFirst, kSecond}) Player().AddUnit(id);
    }

    // Sets the amounts held, replacing earlier ones, before the list loads. The unit list and the
    // library share the same sticks, so `list` only changes which screen is loaded and awaited.
    void Open(const std::vector<ItemData>& held, SceneLoader::Scene list = SceneLoader::Scene::UnitList) {
        for (const ItemData& item : held) Player().SetItemValue(item.item_id, item.value);
        SceneLoader::LoadScene(list);
        Drive(fmt::format("until screen {}\ntap-event UnitStick 0\nuntil screen UnitStatus\nwait 0.5",
                          EnumName(list)));
    }

    /// Checks the save as it is, and again after a store and a restart.
    void ExpectKept(const std::function<void()>& check) {
        // Runs twice, so `check` must only read, and should fetch units through Unit() and not
        // hold a reference across the restart.
        check();
        Player().Save();
        // Gives the store time to finish before the game is booted again.
        Drive("wait 1");
        Boot("ItemList");
        SCOPED_TRACE("after a restart");
        check();
    }

    static ConnectionManager& Player() { return *ConnectionManager::s_instance; }
    // Only for owned units: LoadUnit() gives null for others, and the result is dereferenced here.
    static const UnitData& Unit(int id = kFirst) { return *Player().LoadUnit(id); }
    static int Held(int itemId) { return Player().LoadItemValue(itemId); }
    static int BuildUps() { return Player().GetSaveData().FlagAllCounts[counter::kUnitBuildUps]; }
    static bool CanTap(const char* name) { return Object::Find(name)->Get<Button>()->IsInteractable(); }
    static std::string TextOf(const char* name) {
        return Object::Find(name)->GetInChildren<Text>()->GetText();
    }
    static Color ColorOf(const char* name) { return Object::Find(name)->Get<Image>()->GetColor(); }

    // The caller has to pass the ring that fits the cell: 1 for cell 0, 2 for cell 17.
    static std::vector<ItemData> CellCost(std::size_t cell, int ring) {
        return ConnectionManager::GetSkillNeedItems(ring, 0, Unit().GetUnitParam()->PanelSkills.at(cell));
    }
};

// A level n takes 100 * n experience to leave. The small item gives 500: 100 + 200 reach level 3,
// and 200 of 300 remain. Level 50 is reached at 100 * (1 + ... + 49) = 122,500, where experience
// is cut off. Both huge items tapped are spent, and the button is then off although one is left.
TEST_F(Growth, ExperienceItemsRaiseTheLevelUpToItsCap) {
    Open({{item::kExpSmall, 1}, {item::kExpMedium, 0}, {item::kExpHuge, 3}});
    const int power = Unit().CalcStatus().PowerScore;
    EXPECT_EQ(TextOf("PowerScore"), std::to_string(power));
    EXPECT_FALSE(CanTap("ExpItem1"));

    Drive("tap ExpItem0");
    EXPECT_EQ(TextOf("UnitLevel"), "Lv3");
    EXPECT_EQ(TextOf("Exp"), "200/300");
    EXPECT_GT(std::stoi(TextOf("PowerScore")), power);
    EXPECT_FALSE(CanTap("ExpItem0"));

    Drive("tap ExpItem3\ntap ExpItem3");
    EXPECT_EQ(TextOf("UnitLevel"), "Lv50");
    EXPECT_EQ(Object::Find("ExpBar")->Get<Slider>()->GetValue(), 1);
    EXPECT_FALSE(CanTap("ExpItem3"));
    ExpectKept([] {
        EXPECT_EQ(Unit().exp, 122'500);
        EXPECT_EQ(Unit(kSecond).exp, 0);
        EXPECT_EQ(Held(item::kExpSmall), 0);
        EXPECT_EQ(Held(item::kExpHuge), 1);
    });
}

// Three steps cost 238,001 - 150,001 = 88,000 money; the fourth is refused for want of item 29 and
// takes nothing. Once that is held, the last step costs the other 150,000. The level is stored
// from 0, so the 4 in the save is shown as 5.
TEST_F(Growth, ASkillRisesWhileItsCostIsHeld) {
    Open({{26, 16}, {27, 8}, {28, 4}, {29, 0}, {item::kMoney, 238'001}});
    Drive("tap Skill2\ntap SkillUpButton\ntap SkillUpButton\ntap SkillUpButton");
    Drive("tap SkillUpButton\nuntil text 必要な素材が足りません");
    EXPECT_TRUE(IsTextVisible("Lv. 4"));
    EXPECT_EQ(Held(item::kMoney), 150'001);

    Player().SetItemValue(29, 1);
    Drive("tap SkillUpButton");
    EXPECT_TRUE(IsTextVisible("Lv. 5(MAX)"));
    EXPECT_FALSE(Object::Find("SkillUpButton"));
    EXPECT_FALSE(IsTextVisible("強化後"));
    Drive("tap Close");
    EXPECT_TRUE(IsTextVisible("Lv 5"));
    ExpectKept([] {
        EXPECT_THAT(Unit().SkillLevel, ElementsAre(0, 0, 4));
        EXPECT_THAT((std::vector{Held(26), Held(27), Held(28), Held(29), Held(item::kMoney)}),
                    ElementsAre(1, 0, 0, 0, 1));
    });
}

TEST_F(Growth, TheBreakdownShowsEverySourceOfAStat) {
    Open({{item::kExpLarge, 1}});
    Drive("tap ExpItem2\ntap BreakdownButton");
    const UnitStatus status = Unit().CalcStatus();
    // The first text of a row is its name, the last the final value after all sources.
    const std::vector<Ref<Text>> cells = Object::Find("Row6")->GetAllInChildren<Text>();
    EXPECT_EQ(cells.front()->GetText(), "リロード速度");
    EXPECT_NEAR(std::stof(cells.back()->GetText()),
                status.GetParam(StatusBonusType::Final, StatusParamType::Reload), 1e-4);
    EXPECT_NEAR(std::stof(Object::Find("Row0")->FindDescendant("Source1")->Get<Text>()->GetText()),
                status.GetParam(StatusBonusType::Level, StatusParamType::Vital), 1e-2);
    Drive("tap Close");
    EXPECT_FALSE(Object::Find("Breakdown"));
}

// Colours are compared with Cell1, which stays open and untaken. After cell 0 is taken, its
// neighbour 6 must look the same, while the taken 0 and the still locked 8 must not.
TEST_F(Growth, APanelCellCostsItsRingAndOpensItsNeighbours) {
    Open(CellCost(0, 1));
    Drive("tap PanelTab\ntap Cell6");
    EXPECT_EQ(TextOf("TakeButton"), "ロックされています");
    Drive("tap Cell0\ntap TakeButton");
    EXPECT_EQ(TextOf("TakeButton"), "取得済み");
    EXPECT_FALSE(CanTap("TakeButton"));
    EXPECT_EQ(ColorOf("Cell6"), ColorOf("Cell1"));
    EXPECT_NE(ColorOf("Cell0"), ColorOf("Cell1"));
    EXPECT_NE(ColorOf("Cell8"), ColorOf("Cell1"));
    Drive("tap Cell17");
    EXPECT_EQ(TextOf("TakeButton"), "素材が足りません");

    // Sets the exact price, so that a correct payment leaves 0 of each item.
    for (const ItemData& cost : CellCost(17, 2)) Player().SetItemValue(cost.item_id, cost.value);
    Drive("tap Cell17\ntap TakeButton");
    ExpectKept([] {
        EXPECT_TRUE(Unit().SkillPanels[0] && Unit().SkillPanels[17]);
        EXPECT_EQ(std::ranges::count(Unit().SkillPanels, true), 2);
        for (const auto& costs : {CellCost(0, 1), CellCost(17, 2)}) {
            for (const ItemData& cost : costs) EXPECT_EQ(Held(cost.item_id), 0);
        }
    });
}

// The choice is dropped when the unit changes, and the price is checked again at the moment of
// taking, since the skill bought in between used up part of it. The item still held in full shows
// that a refusal takes no part of the cost.
TEST_F(Growth, AChosenCellIsNotTakenForAnotherUnitOrWithMoneySpentSince) {
    Open({{CellCost(0, 1).front().item_id, 3}, {26, 3}, {item::kMoney, 3'000}});
    Drive("tap PanelTab\ntap Cell0");
    EXPECT_TRUE(CanTap("TakeButton"));
    Drive("tap NextUnit");
    EXPECT_FALSE(CanTap("TakeButton"));
    EXPECT_EQ(TextOf("CellName"), "");

    Drive(
        "tap PrevUnit\ntap Cell0\ntap StatusTab\ntap Skill0\ntap SkillUpButton\ntap PanelTab\ntap "
        "TakeButton");
    EXPECT_EQ(TextOf("TakeButton"), "素材が足りません");
    EXPECT_FALSE(Unit().SkillPanels[0]);
    EXPECT_EQ(Held(CellCost(0, 1).front().item_id), 3);
}

// Each step costs one part. Of five presses the last meets the limit, so 5 - 4 = 1 part remains
// and the build-up counter stands at 4, not 5. The second unit is refused for lack of parts.
TEST_F(Growth, BreakThroughsSpendHerPartsUpToHerLimit) {
    Player().AddUnitParts(kFirst, 5);
    Open({});
    Drive("tap BreakThroughTab");
    for (int press = 0; press < 5; ++press) Drive("tap BreakThroughButton");
    Drive("until text これ以上上がりません");
    EXPECT_EQ(TextOf("ExCount"), "EX+4");
    EXPECT_EQ(TextOf("Count"), "EX+ 4");

    Drive("tap NextUnit\ntap BreakThroughButton\nuntil text 必要な素材が足りません");
    EXPECT_FALSE(Object::Find("Step3")) << "a step of the unit before";
    ExpectKept([] {
        EXPECT_EQ(Unit().breakthroughCount, 4);
        EXPECT_EQ(Unit(kSecond).breakthroughCount, 0);
        EXPECT_EQ(Player().LoadUnitPartsValue(kFirst), 1);
        EXPECT_EQ(BuildUps(), 4);
    });
}

/// Holds 30 of every gift but the first that she likes, of which there are 3.
class Gifts : public Growth {
protected:
    // Growth's constructor has run by now, so Unit() can be asked for her tastes. The positions
    // found serve both as indexes into m_gifts and as the numbers of the Gift slots on the screen,
    // which therefore must list the gifts in the same order.
    Gifts() {
        for (const ItemRow& row : LocalDBAccesser::s_instance->GetItemList()) {
            if (row.type == item_type::kGift) m_gifts.push_back({row.id, 30});
        }
        const auto isLiked = [](const ItemData& gift) { return ItemUtil::IsFavItem(Unit(), gift.item_id); };
        m_liked = static_cast<std::size_t>(std::ranges::find_if(m_gifts, isLiked) - m_gifts.begin());
        m_plain = static_cast<std::size_t>(std::ranges::find_if_not(m_gifts, isLiked) - m_gifts.begin());
        m_gifts.at(m_liked).value = 3;
    }

    void Pick(std::size_t slot, int taps) {
        while (taps-- > 0) Drive(fmt::format("tap Gift{}", slot));
    }

    std::vector<ItemData> m_gifts;
    std::size_t m_liked = 0;
    std::size_t m_plain = 0;
};

TEST_F(Gifts, ArePreviewedConfirmedAndGiven) {
    Open(m_gifts);
    Drive("tap GiftTab\ntap GiveButton\nwait 1");
    EXPECT_FALSE(IsTextVisible("渡しますか"));
    EXPECT_GE(Object::Find("Gifts")->GetAllInChildren<GiftItemButton>().size(), m_gifts.size());

    Pick(m_plain, 5);
    EXPECT_EQ(TextOf("Progress"), "0/200");
    Drive("tap ResetButton");
    EXPECT_EQ(TextOf("Progress"), "0/100");

    // Five plain gifts filled the first 100 points, so one is worth 20. Here the fourth tap on the
    // liked gift finds none left, and the eleventh on the plain one adds nothing: 3 * 50 + 10 * 20
    // = 350. Levels start at 0 and take 100, then 200, which leaves 50 of 300 at level 2.
    Pick(m_liked, 4);
    Pick(m_plain, 11);
    EXPECT_EQ(TextOf("Progress"), "50/300");
    Drive("tap GiveButton\ntap-text いいえ");
    EXPECT_EQ(Unit().friendShipPoint, 0);
    Drive("tap GiveButton\ntap-text はい\ntap FriendShipGauge");
    EXPECT_EQ(TextOf("FriendShipGauge"), "2");
    EXPECT_EQ(TextOf("Points"), "Lv 2(50/300)");
    EXPECT_EQ(TextOf("Bond"), "もう慣れっこ！");
    Drive("tap-at 300 500");
    EXPECT_FALSE(Object::Find("FriendShipWindow"));
    ExpectKept([this] {
        EXPECT_EQ(Unit().friendShipPoint, 350);
        EXPECT_EQ(Held(m_gifts[m_liked].item_id), 0);
        EXPECT_EQ(Held(m_gifts[m_plain].item_id), 20);
    });
}

TEST_F(Gifts, BeyondTheTopLevelAreWarnedOf) {
    // A plain gift is worth 20, so the first lands exactly on the top and needs no warning.
    // Answering no keeps the choice, so the second round holds two gifts and goes over by 20.
    Player().SetDebugFriendShip(FriendShipUtil::GetMaxExp() - 20);
    Open(m_gifts);
    Drive("tap GiftTab");
    for (const bool isOver : {false, true}) {
        Pick(m_plain, 1);
        EXPECT_EQ(TextOf("Progress"), "max");
        Drive("tap GiveButton\nuntil text 渡しますか");
        EXPECT_EQ(IsTextVisible("※超過した分"), isOver);
        Drive("tap-text いいえ");
    }
}

TEST_F(Growth, OnlyAnOwnedLookCanBeWorn) {
    Open({});
    Drive("tap SkinButton\nuntil object Worn\ntap PrevSkin\nuntil text 2 / 2");
    EXPECT_EQ(ColorOf("Stand"), kBlack);
    Drive("tap WearButton\nuntil text 未所持のスキンです\ntap-event BackScene\nwait 1");
    EXPECT_EQ(ColorOf("Stand"), kWhite);
    EXPECT_EQ(Unit().unitSkinIndex, 0);
    const SpritePtr baseLook = Object::Find("Stand")->Get<Image>()->GetSprite();

    GiftItemData gift;
    gift.Items = {{.rewardtype = reward_type::kSkin,
                   .itemid = Unit().GetUnitParam()->Skins.at(1),
                   .minvalue = 1,
                   .maxvalue = 1}};
    ASSERT_TRUE(Player().RecieveGiftReward(gift, "look"));
    Drive(
        "tap SkinButton\ntap NextSkin\nuntil text 2 / 2\ntap WearButton\nuntil object Worn\ntap-event "
        "BackScene\nwait 1");
    EXPECT_NE(Object::Find("Stand")->Get<Image>()->GetSprite(), baseLook);
    ExpectKept([] { EXPECT_EQ(Unit().unitSkinIndex, 1); });
}

TEST_F(Growth, TheFreeViewEndsOnTheUnitThatItSteppedTo) {
    Open({{item::kExpSmall, 1}});
    EXPECT_EQ(ColorOf("Star1"), kBlack);
    Drive("tap ExpItem0\ntap ViewButton\ntap NextUnit");
    EXPECT_FALSE(Object::Find("StatusTab"));
    Drive("tap-event BackScene");
    // The experience item raised the first unit to level 3, so level 1 shows that the second is on
    // the screen.
    EXPECT_EQ(TextOf("UnitLevel"), "Lv1");
    EXPECT_EQ(ColorOf("Star2"), kWhite);
    Drive("tap-event BackScene\nuntil screen UnitList");
}

using GrowthFromHome = GameTest;

// Nothing here saves explicitly: the item is used, the screen is left by the home button, and the
// new login must find the same experience. The check for at least 500 keeps two zeros from passing
// as equal.
TEST_F(GrowthFromHome, IsZoomedOnlyInTheFreeViewAndIsStoredByGoingHome) {
    const auto scale = [] { return Object::Find("Stand")->LocalScale().x; };
    const auto turnTheWheel = [this] {
        Input::Get().Push(WheelEvent{{0, 3}});
        Drive("wait 0.2");
    };
    BootToHome();
    ConnectionManager::s_instance->SetItemValue(item::kExpSmall, 1);
    Drive("tap UnitListButton\nuntil screen UnitList\ntap-event UnitStick 0\ntap ExpItem0\nwait 0.5");

    const float normal = scale();
    turnTheWheel();
    EXPECT_EQ(scale(), normal);
    Drive("tap ViewButton");
    turnTheWheel();
    EXPECT_GT(scale(), normal);
    Drive("tap-event BackScene\nwait 0.5");
    EXPECT_EQ(scale(), normal);

    const int exp = ConnectionManager::s_instance->LoadUnit(1)->exp;
    Drive("tap SkinButton\ntap-event HomeScene\nuntil screen Home\nwait 1");
    EXPECT_FALSE(Object::Find("SkinView"));
    Relogin();
    EXPECT_GE(exp, 500);
    EXPECT_EQ(ConnectionManager::s_instance->LoadUnit(1)->exp, exp);
}

// The library steps through units that are not owned too, so the next one is kFirst + 1 and not
// kSecond. Her illustrator is shown all the same.
TEST_F(Growth, TheLibraryKeepsAnUnownedUnitSecret) {
    Open({}, SceneLoader::Scene::UnitLibrary);
    EXPECT_EQ(TextOf("UnitName"), Unit().GetUnitParam()->CharaName);
    EXPECT_FALSE(Object::Find("StatusTab") || Object::Find("FriendShipGauge"));

    Drive("tap NextUnit\nwait 1");
    for (const char* text : {"CharaName", "UnitName", "Description"}) EXPECT_EQ(TextOf(text), "???") << text;
    EXPECT_EQ(TextOf("Illustrator"), LocalDBAccesser::s_instance->GetUnitParam(kFirst + 1)->Ill);
    EXPECT_EQ(ColorOf("Figure"), kBlack);
    Drive("tap SkinButton\nwait 1");
    EXPECT_EQ(TextOf("SkinName"), "???");
    EXPECT_FALSE(Object::Find("WearButton"));
    Drive("tap-event BackScene\nwait 1");
    EXPECT_EQ(ColorOf("Stand"), kBlack);
}

TEST_F(Growth, EachClassOfAUnitHasItsIcon) {
    Open({});
    EXPECT_FALSE(Object::Find("Type1"));
    // The carriage return after the second name must not keep it from finding its icon.
    Object::FindComponent<CharacterTypeScript>()->SetData({.Types = "中戦車,自走砲\r,爆撃機"});
    const auto icon = [](const char* slot) {
        return Object::Find(slot)->GetInChildren<Image>()->GetSprite();
    };
    EXPECT_EQ(icon("Type0"), StreamingAssetManager::s_instance->LoadSprite("typemt"));
    EXPECT_EQ(icon("Type1"), StreamingAssetManager::s_instance->LoadSprite("typespg"));
}

}  // namespace
}  // namespace hexfront
