#include "app/NamedTemplates.h"

#include <algorithm>

#include "battle/flow/BoardGameManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "framework/boot/SharedPanelNames.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/SelectWindowScript.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/frame/BackButtonScript.h"
#include "framework/frame/SceneTitleScript.h"
#include "framework/screens/ExButton.h"
#include "framework/screens/SceneBaseScript.h"
#include "outgame/adverts/AdvertPlayer.h"
#include "outgame/title/CheckPolicyWindowScript.h"
#include "outgame/title/SceneLogin.h"
#include "outgame/title/SceneLoginBonus.h"
#include "story/chara/CharaGetWindow.h"
#include "story/effects/TouchEffectScript.h"
#include "story/home/HomeScript.h"
#include "story/talk/CSVTalkScript.h"
#include "story/talk/MaskImageScript.h"
#include "units/items/ItemValueViewerListScript.h"
#include "units/platoon/PlatoonListWindowManager.h"
#include "units/roster/UnitListScript.h"

namespace hexfront {
namespace {

/// A part that the code looks up by name in a dialog it has built, and what it takes from that part.
struct Part {
    std::string_view name;
    bool (*isFit)(const Object& part, const Object& root);
};

/// A part from which the code takes its `T`.
template <class T>
constexpr Part Holding(std::string_view name) {
    return {name, [](const Object& part, const Object& /*root*/) { return part::IsCarrying<T>(part); }};
}

/// A button that closes the dialog or answers it, which the player must be able to tap.
constexpr Part Tappable(std::string_view name) {
    return {name, [](const Object& part, const Object& root) {
                const Ref<Button> button = part.Get<Button>();
                return button && UiSystem::CanBeTapped(*button, root);
            }};
}

/// A part that the code only shows or hides, or looks into.
constexpr Part Present(std::string_view name) {
    return {name, [](const Object& /*part*/, const Object& /*root*/) { return true; }};
}

template <const auto& kParts>
bool HasParts(const Object& root) {
    return std::ranges::all_of(kParts, [&root](const Part& part) {
        const Ref<Object> found = root.FindDescendant(part.name);
        return found && part.isFit(*found, root);
    });
}

/// Whether nothing of the panel catches a tap, as it lies over every screen.
bool LetsEveryTapThrough(const Object& root) {
    return std::ranges::none_of(root.GetAllInChildren<Widget>(),
                                [](const Ref<Widget>& each) { return each->CatchesPointer(); });
}

/// Whether a button that sends `type` to the screen lies below `root`, and can be tapped.
bool LeadsBy(const Object& root, ButtonEventType type) {
    return std::ranges::any_of(root.GetAllInChildren<ExButton>(), [&](const Ref<ExButton>& button) {
        return button->type == type && UiSystem::CanBeTapped(*button, root);
    });
}

/// A dialog that has no controller of its own: the code finds its parts by name, and stops where one is
/// missing. Without its button, it could not even be closed.
template <const auto& kParts>
constexpr NamedTemplate WiredByName(std::string_view name, std::string_view parts) {
    return {name, parts, &HasParts<kParts>};
}

/// A screen of the scene table, which needs more than the loader's controller of whatever template its row
/// points at.
constexpr NamedTemplate Screen(std::string_view name, std::string_view controllers,
                               bool (*carries)(const Object& root)) {
    return {name, controllers, carries, true};
}

/// A screen whose root has only the loader's controller, and whose own runs further down.
template <class Runner>
constexpr NamedTemplate RunBelow(std::string_view name, std::string_view controllers) {
    return Screen(name, controllers, [](const Object& root) {
        return root.Get<SceneBaseScript>() && root.GetInChildren<Runner>();
    });
}

constexpr Part kMessage[]{Holding<Text>("msgText"), Tappable("button")};
constexpr Part kQuestion[]{Holding<Text>("msgText"), Tappable("r"), Tappable("l")};
constexpr Part kPage[]{Holding<Text>("Text"), Tappable("CancelButton"), Present("LoadImage")};
constexpr Part kDescription[]{Holding<Text>("NameText"), Holding<Text>("DescriptText"),
                              Tappable("OuterButton")};
constexpr Part kNameEntry[]{Holding<InputField>("InputField"), Tappable("EnterButton")};
constexpr Part kRewards[]{Present("ItemList"), Tappable("EnterButton")};
constexpr Part kOptions[]{Tappable("CancelButton")};
constexpr Part kBattleOptions[]{Tappable("CancelButton"), Tappable("ConcedeButton")};
constexpr Part kConcession[]{Tappable("CancelButton"), Tappable("ConceedButton")};

constexpr NamedTemplate kBuiltByName[]{
    Named<ItemValueViewerListScript>(shared_panel::kItemValueList, "ItemValueViewerListScript"),
    Named<CharaGetWindow>(shared_panel::kCharaGetWindow, "CharaGetWindow"),
    Named<PlatoonListWindowManager>(shared_panel::kPlatoonList, "PlatoonListWindowManager"),
    Named<UnitListScript>(shared_panel::kUnitList, "UnitListScript"),
    Named<SceneTitleScript>(shared_panel::kSceneNameText, "SceneTitleScript"),
    // The way back from every screen but a few, and the way home.
    {shared_panel::kBackButton, "BackButtonScript with a back and a home button that can be tapped",
     [](const Object& root) {
         return root.Get<BackButtonScript>() && LeadsBy(root, ButtonEventType::BackScene) &&
                LeadsBy(root, ButtonEventType::HomeScene);
     }},
    Named<CSVTalkScript>(shared_panel::kTalkSystem, "CSVTalkScript"),
    Named<SelectWindowScript>(shared_panel::kSelectWindow, "SelectWindowScript"),
    Named<WindowManager>(shared_panel::kWindowManager, "WindowManager"),
    Named<NoticeWindowManager>(shared_panel::kNoticeWindowManager, "NoticeWindowManager"),
    Named<MaskImageScript>(shared_panel::kMaskImage, "MaskImageScript"),
    // The shade and the ripples lie over every screen, and must let every tap through. Without its picture,
    // the shade would cover them all.
    {shared_panel::kOuterImage, "Image with a sprite, with nothing that catches a tap",
     [](const Object& root) {
         const Ref<Image> shade = root.Get<Image>();
         return shade && shade->GetSprite() && LetsEveryTapThrough(root);
     }},
    {shared_panel::kTouchEffect, "TouchEffectScript, with nothing that catches a tap",
     [](const Object& root) { return root.Get<TouchEffectScript>() && LetsEveryTapThrough(root); }},

    // Every screen of the scene table needs the loader's controller, which the check asks of each. These
    // need more, of whatever template their rows point at. The battle needs its board: without it, it
    // would be a blank screen with no button at all.
    RunBelow<BoardGameManager>("Battle", "SceneBaseScript with a BoardGameManager below"),
    // The start screen, the hub and the login bonus show no back button: with the loader's controller alone,
    // one would be empty and the others black, with no way on. The start screen's only way on is its button,
    // the hub's first is to the quests.
    Screen(
        "Title", "SceneLogin with a start button that can be tapped",
        [](const Object& root) { return root.Get<SceneLogin>() && LeadsBy(root, ButtonEventType::Enter); }),
    Screen("Home", "HomeScript with a quest button that can be tapped",
           [](const Object& root) {
               return root.Get<HomeScript>() && LeadsBy(root, ButtonEventType::QuestScene);
           }),
    Screen("LoginBonus", "SceneLoginBonus", &part::IsCarrying<SceneLoginBonus>),

    WiredByName<kMessage>("CheckWindow",
                          "Text msgText and Button button, each button shown and interactable"),
    WiredByName<kMessage>("NoticeWindow",
                          "Text msgText and Button button, each button shown and interactable"),
    WiredByName<kQuestion>("YesNoWindow",
                           "Text msgText, Button r and Button l, each button shown and interactable"),
    WiredByName<kPage>("NoticeTextWindow",
                       "Text Text, Button CancelButton and LoadImage, each button shown and interactable"),
    WiredByName<kDescription>(
        "ItemDescriptWindow",
        "Text NameText, Text DescriptText and Button OuterButton, each button shown and interactable"),
    WiredByName<kNameEntry>(
        "NameWriteWindow",
        "InputField InputField and Button EnterButton, each button shown and interactable"),
    WiredByName<kRewards>("RewardListView",
                          "ItemList and Button EnterButton, each button shown and interactable"),
    WiredByName<kRewards>("RewardListView2",
                          "ItemList and Button EnterButton, each button shown and interactable"),
    WiredByName<kOptions>("HomeOptionWindow", "Button CancelButton, each button shown and interactable"),
    WiredByName<kBattleOptions>(
        "BattleOptionWindow",
        "Button CancelButton and Button ConcedeButton, each button shown and interactable"),
    WiredByName<kConcession>(
        "ConceedCheckWindow",
        "Button CancelButton and Button ConceedButton, each button shown and interactable"),
    Named<CheckPolicyWindowScript>("CheckPolicyWindow", "CheckPolicyWindowScript"),

    // The banner is drawn by a canvas of its own, over the screens.
    Named<Canvas>("BannerAdvert", "Canvas"),
    Named<AdvertPlayer>("RewardedAdvert", "AdvertPlayer"),
};

}  // namespace

std::span<const NamedTemplate> TemplatesBuiltByName() {
    return kBuiltByName;
}

}  // namespace hexfront
