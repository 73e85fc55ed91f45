/*
 * Checks the item chip, counter bar, description panel, item list and reward window by driving a
 * booted game and reading back what is drawn. The fixture boots the item list screen, and widgets
 * that are not already on it are loaded under the UI layer by Build. Counts are drawn as digit
 * images, so Digits and Face turn a widget back into a short string such as "fuel_itemicon 1/3"
 * that can be compared whole. Tests set holdings through the connection manager, send taps as
 * driver scripts and then look at the live objects. RarityTints is tested on its own, without the
 * game.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "player/ConnectionManager.h"
#include "support/GameTest.h"
#include "units/items/ItemDescriptView.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {
namespace {

using drive::IsTextVisible;
using testing::ElementsAre;

class ItemWidgets : public GameTest {
protected:
    ItemWidgets() { Boot("ItemList"); }

    template <class T>
    Ref<T> Build(const std::string& name) {
        // The name is passed as a coroutine parameter, not captured. The lambda is a temporary
        // that dies at the end of this statement, while the coroutine may still be suspended in
        // the load, so a capture would dangle.
        WindowManager::s_instance->Run([](std::string templateName) -> Task {
            (co_await SceneLoader::LoadUICor(templateName, Object::Find("UILayer"), true))->SetName("Built");
        }(name));
        // Gives the load time to finish, since the lookup below depends on the new name "Built".
        Drive("wait 0.5");
        return Object::Find("UILayer")->FindDescendant("Built")->Get<T>();
    }

    /// The number that the images "PREFIX0", "PREFIX1"... show.
    static std::string Digits(const Object& widget, const std::string& prefix = "Digit") {
        std::string number;
        // Index 0 is the lowest place, so each further digit goes in at the front: Digit0 showing
        // 0 and Digit1 showing 5 read "50". The loop ends at the first index that has no object,
        // so the images must be numbered without gaps.
        for (int i = 0; const Ref<Object> digit = widget.FindDescendant(prefix + std::to_string(i)); ++i) {
            const Ref<Image> image = digit->Get<Image>();
            // Places that are switched off are skipped, which is how unused leading digits stay
            // out of the result. The digit itself is the last character of the sprite's name.
            if (image->IsRunning()) number.insert(0, 1, image->GetSprite()->Name().back());
        }
        return number;
    }

    /// "icon top/bottom".
    static std::string Face(const Object& chip) {
        const Ref<Image> icon = chip.FindDescendant("ItemIconImage")->Get<Image>();
        // A chip with its icon disabled and no digits running gives " /", the value the tests
        // below use for an empty chip.
        return fmt::format("{} {}/{}", icon->IsEnabled() ? icon->GetSprite()->Name() : "",
                           Digits(chip, "TopDigit"), Digits(chip));
    }

    static ConnectionManager& Player() { return *ConnectionManager::s_instance; }
    static const LocalDBAccesser& Tables() { return *LocalDBAccesser::s_instance; }
    static std::string NameOf(int itemId) { return Tables().GetItemParam(itemId)->ItenName; }

    /// A look that is not a unit's base one.
    static const UnitSkinRow& ExtraLook() { return *Tables().GetUnitSkin(Tables().GetShopSkin(0)->SkinId); }

    // The two rewards differ on purpose: a range from 1 to 3 fills both numbers of a chip, while 5
    // to 5 shows a single 5 at the bottom.
    const QuestRewardRow m_fuel{.ItemId = item::kFuel, .MinValue = 1, .MaxValue = 3};
    const QuestRewardRow m_ammo{.ItemId = item::kAmmo, .MinValue = 5, .MaxValue = 5};
};

// One chip goes through all the cases in order, so an icon or digit left over from one case would
// show up in the face of the next. That makes the order of the table part of the test.
TEST_F(ItemWidgets, AChipShowsEachKindOfThingAndNothingOfTheOneBefore) {
    const Ref<ItemButtonScript> chip = Build<ItemButtonScript>("ItemButton");
    Player().SetItemValue(item::kMoney, 1250);
    const UnitSkinRow& look = ExtraLook();
    const struct {
        std::function<void()> fill;
        std::string face;
    } cases[]{
        {[&] { chip->SetData(item::kMoney, 1050); }, "money_itemicon /1050"},
        {[&] { chip->SetData(m_fuel); }, "fuel_itemicon 1/3"},
        {[&] { chip->SetData(RewardSlot{&m_ammo}); }, "ammo_itemicon /5"},
        {[&] {
             // Two rewards in one slot give the question icon and no numbers, as there is no
             // single item to show.
             chip->SetData(RewardSlot{&m_fuel, &m_ammo});
         },
         "question_itemicon /"},
        {[&] { chip->SetCostData(item::kMoney, 300); }, "money_itemicon 300/1250"},
        {[&] { chip->SetData(item::kMoney, 0); }, "money_itemicon /0"},
        {[&] { chip->SetData(item::kMoney, 12'345'678); }, "money_itemicon /9999999"},
        {[&] { chip->SetData(RewardSlot{}); }, " /"},
        {[&] {
             chip->SetData(GachaRewardData{1, reward_type::kUnitParts, 2});
         },
         "parts_m24chaffee_itemicon /2"},
        {[&] {
             // The same kind of reward as the case before, but through a type for which no amount
             // is expected, even with 4 passed twice.
             chip->SetData(RewardItemData{reward_type::kUnitParts, 2, 4, 4});
         },
         "parts_hetzer_icon /"},
        {[&] {
             chip->SetData(RewardItemData{reward_type::kSkin, look.id, 1, 1});
         },
         look.DataName + "_" + look.SkinDataName + "_itemicon /"},
        {[&] { chip->SetData(9999, 1); }, " /"},
    };
    // The amounts also cover the limits: zero is still drawn as 0, and 12,345,678 is cut to the
    // seven nines of 9999999. The unknown item 9999 must give an empty chip.
    for (const auto& c : cases) {
        c.fill();
        EXPECT_EQ(Face(chip->GetObject()), c.face);
    }
}

TEST_F(ItemWidgets, ATapDescribesWhatIsHeldThenAndAnEmptiedChipDoesNothing) {
    const Ref<ItemButtonScript> chip = Build<ItemButtonScript>("ItemButton");
    chip->SetData(item::kDiamond, 5);
    // Set after the chip was filled with 5, so finding 77 in the description proves that the held
    // amount is read at the time of the tap.
    Player().SetItemValue(item::kDiamond, 77);
    Drive("tap Built\nuntil text 所持数 77\ntap OuterButton");

    // The description was dismissed through OuterButton above, so the held-amount text could come
    // back only from the second tap.
    chip->Hide();
    Drive("tap Built\nwait 1");
    EXPECT_FALSE(IsTextVisible("所持数"));
}

// Grade 3 is epic for an item but takes m_regendColor for a unit, and a unit of grade 5 falls back
// to the normal colour.
TEST(RarityTints, UnitsSkipTheEpicGrade) {
    const RarityTints tints;
    EXPECT_EQ(tints.OfItem(3), tints.m_epicColor);
    EXPECT_EQ(tints.OfUnit(3), tints.m_regendColor);
    EXPECT_EQ(tints.OfUnit(2), tints.m_rareColor);
    EXPECT_EQ(tints.OfUnit(5), tints.m_normalColor);
}

TEST_F(ItemWidgets, TheCounterBarRemembersItsSetAndShowsCapsOnlyForFuelAndAmmunition) {
    ItemValueViewerListScript& bar = *ItemValueViewerListScript::s_instance;
    const auto counters = [&bar] {
        std::vector<std::string> shown;
        for (const auto& counter : bar.GetObject().Children())
            shown.push_back(Digits(*counter) + "/" + Digits(*counter, "CapDigit"));
        return shown;
    };
    // The -1 leaves a gap: the second counter stays blank and the diamonds keep the third place.
    bar.SetData({item::kFuel, -1, item::kDiamond});
    bar.Hide();
    EXPECT_THAT(counters(), testing::Each("/"));

    Player().SetItemValue(item::kFuel, 40);
    Player().SetItemValue(item::kDiamond, 7);
    // No set is passed again after Hide, so the counters can fill only from the one the bar has
    // kept. Fuel shows its cap, diamonds leave the cap digits empty, and the fourth counter has no
    // item.
    bar.UpdateValue();
    EXPECT_THAT(counters(), ElementsAre(fmt::format("40/{}", Player().MaxItemCount()), "/", "7/", "/"));
}

TEST_F(ItemWidgets, TheDescriptionPanelClosesOneBoxATap) {
    const Ref<ItemDescriptView> view = Build<ItemDescriptView>("ItemDescriptView");
    view->SetDatum({&m_fuel, &m_ammo});
    Drive("wait 0.2\ntap Reward1");
    EXPECT_EQ(view->GetObject().FindDescendant("NameText")->Get<Text>()->GetText(), NameOf(item::kAmmo));

    // A point outside both boxes. The first tap there takes away the description and leaves the
    // rewards, and the second closes the whole view.
    Drive("tap-at 20 400");
    EXPECT_FALSE(Object::Find("Description"));
    EXPECT_TRUE(Object::Find("Rewards"));
    Drive("tap-at 20 400");
    EXPECT_FALSE(view->GetObject().IsActive());
}

TEST_F(ItemWidgets, ARewardListShowsWhatFitsAndEmptiesTheButtonsItDoesNotUse) {
    const Ref<ItemDescriptView> view = Build<ItemDescriptView>("ItemDescriptView");
    const std::vector<Ref<ItemButtonScript>> buttons =
        view->GetObject().FindDescendant("Rewards")->GetAllInChildren<ItemButtonScript>();
    // Stops here if no buttons are found, because buttons[0] is read further down.
    ASSERT_FALSE(buttons.empty());
    // One reward more than there are buttons, so the surplus one has to be dropped without harm.
    view->SetDatum(RewardSlot(buttons.size() + 1, &m_ammo));
    Drive("wait 0.2");
    for (const Ref<ItemButtonScript>& button : buttons)
        EXPECT_EQ(Face(button->GetObject()), "ammo_itemicon /5");

    // Refills the same view with a single reward, so the ammunition in the other buttons has to be
    // cleared.
    view->SetDatum({&m_fuel});
    Drive("wait 0.2");
    EXPECT_EQ(Face(buttons[0]->GetObject()), "fuel_itemicon 1/3");
    for (std::size_t i = 1; i < buttons.size(); ++i) EXPECT_EQ(Face(buttons[i]->GetObject()), " /") << i;
}

TEST_F(ItemWidgets, TheItemListShowsWhatIsHeldOnTwoTabs) {
    Player().SetItemValue(item::kExpSmall, 2);
    Player().AddUnitParts(2, 6);
    Drive("tap PartsTab\ntap-text Hetzerのパーツ\nuntil text のパーツ  所持数 6\ntap OuterButton");
    // Both items are held, so a missing name here means that the tab filters it out. The large
    // experience item below is missing because none was given.
    EXPECT_FALSE(IsTextVisible(NameOf(item::kExpSmall)));

    Drive(fmt::format("tap ItemTab\ntap-text {0}\nuntil text {0} 所持数 2", NameOf(item::kExpSmall)));
    EXPECT_FALSE(IsTextVisible("のパーツ"));
    EXPECT_FALSE(IsTextVisible(NameOf(item::kExpLarge)));
}

TEST_F(ItemWidgets, OnlyTheTabThatIsNotShownCanBePressed) {
    const auto pressable = [](const char* tab) { return Object::Find(tab)->Get<Button>()->IsInteractable(); };
    EXPECT_FALSE(pressable("ItemTab"));
    EXPECT_TRUE(pressable("PartsTab"));
    // Goes to the parts tab and back, so both tabs are tested as the pressed one and as the other.
    for (const auto& [tab, other] : {std::pair{"PartsTab", "ItemTab"}, {"ItemTab", "PartsTab"}}) {
        Drive(fmt::format("tap {}", tab));
        EXPECT_FALSE(pressable(tab)) << tab;
        EXPECT_TRUE(pressable(other)) << tab;
    }
}

TEST_F(ItemWidgets, ARewardListPresentsItsLooksAfterItCloses) {
    const UnitSkinRow& look = ExtraLook();
    WindowManager::s_instance->AddMissionRewardsWindow(
        ItemDatum{{{item::kMoney, 500}, {look.id, 1, reward_type::kSkin}}});
    Drive("until object EnterButton");
    EXPECT_EQ(Face(*Object::Find("Reward0")), "money_itemicon /500");
    EXPECT_THAT(Face(*Object::Find("Reward1")), testing::HasSubstr(look.SkinDataName));
    // Two rewards were given, so the third button has to be empty.
    EXPECT_EQ(Face(*Object::Find("Reward2")), " /");

    const Ref<Object> list = Object::Find("RewardListView");
    Drive("tap EnterButton\nwait 5");
    EXPECT_FALSE(list->IsActive());
    // The window is hidden at once but its object lives on while the looks are presented, and the
    // reference turns false when it is destroyed. Ten taps bound the wait, so a presentation that
    // does not end fails the test instead of hanging it.
    for (int taps = 0; list && taps < 10; ++taps) Drive("tap-at 800 450\nwait 2");
    EXPECT_FALSE(list);
}

}  // namespace
}  // namespace hexfront
