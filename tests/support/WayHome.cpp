#include "support/WayHome.h"

#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "battle/flow/BoardGameManager.h"
#include "drive/Sight.h"
#include "engine/ui/UiSystem.h"
#include "framework/screens/ExButton.h"
#include "story/talk/CSVTalkScript.h"

namespace hexfront {
namespace {

using drive::ReachableButton;

/// The buttons that settle what is in front, the most pressing first. A question is answered no, unless the
/// tutorial leaves only yes in reach.
constexpr std::array kAnswers{// Retries, and the download question at start-up.
                              "button", "RightButton", "AnyButton", "l",
                              // The way out of a battle that is not the tutorial's.
                              "ConceedButton", "ConcedeButton",
                              // Windows, descriptions, results and the character who was obtained.
                              "CancelButton", "OuterButton", "SweepResultClose", "SweepCancel",
                              "CloseResultButton", "ResultBackButton", "GetPanel", "EnterButton",
                              // The title.
                              "AgreeButton", "StartButton"};

bool IsTutorialBattle() {
    const Ref<BoardGameManager> battle = BoardGameManager::GetInstance();
    return battle && battle->IsTutorialMode();
}

std::vector<ReachableButton> TappableButtons() {
    std::vector<ReachableButton> buttons = drive::ReachableButtons();
    std::erase_if(buttons, [](const ReachableButton& each) { return !each.button->IsInteractable(); });
    return buttons;
}

const ReachableButton* Named(const std::vector<ReachableButton>& buttons, std::string_view name) {
    const auto found = std::ranges::find_if(
        buttons, [name](const ReachableButton& each) { return each.button->GetObject().Name() == name; });
    return found == buttons.end() ? nullptr : &*found;
}

const ReachableButton* Sending(const std::vector<ReachableButton>& buttons, ButtonEventType type) {
    const auto found = std::ranges::find_if(buttons, [type](const ReachableButton& each) {
        const Ref<ExButton> sender = each.button->GetObject().Get<ExButton>();
        return sender && sender->type == type;
    });
    return found == buttons.end() ? nullptr : &*found;
}

/// What to tap next, or none while the game has only to be waited for.
std::optional<Vec2> NextTap() {
    const std::vector<ReachableButton> buttons = TappableButtons();
    const bool isTutorialBattle = IsTutorialBattle();
    for (const std::string_view name : kAnswers) {
        if (isTutorialBattle && name.starts_with("Conce")) continue;
        if (const ReachableButton* answer = Named(buttons, name)) return answer->point;
        // The character who was obtained goes at a tap anywhere on her panel.
        if (const std::optional<Vec2> panel = drive::PointOfObject(name)) return panel;
    }
    const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
    if (talk && talk->IsWaitingForTap()) return Vec2(Screen::Size()) * 0.5F;
    // The tutorial frames the one thing that it lets the player tap.
    const Ref<Object> highlight = Object::Find("Highlight");
    if (highlight && highlight->IsShown()) return UiSystem::ScreenRect(*highlight).Center();
    // The tutorial leaves one button in reach at a time. Start-up has one too, which nobody on the way home
    // would press: it deletes the packages.
    if (buttons.size() == 1 && buttons.front().button->GetObject().Name() != "CacheButton") {
        return buttons.front().point;
    }
    if (drive::ScreenName() == "Battle") {
        const ReachableButton* options = Named(buttons, "OptionButton");
        return options && !isTutorialBattle ? std::optional(options->point) : std::nullopt;
    }
    for (const ButtonEventType type : {ButtonEventType::HomeScene, ButtonEventType::BackScene}) {
        if (const ReachableButton* away = Sending(buttons, type)) return away->point;
    }
    return std::nullopt;
}

}  // namespace

bool IsHomeFree() {
    const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
    return drive::ScreenName() == "Home" && !(talk && talk->IsBusy()) && drive::PointOfObject("QuestButton");
}

void FindTheWayHome(drive::Driver& driver, Player player) {
    // Enough for a battle to play out and a tutorial to be finished, with every request failing now and then.
    constexpr int kPatience = 3000;
    constexpr int kSettlingFrames = 15;
    for (int step = 0; step < kPatience; ++step) {
        if (IsHomeFree()) {
            // A new day, found on coming home, would start the game again.
            driver.RunFrames(kSettlingFrames);
            if (IsHomeFree()) return;
        }
        if (player == Player::Known && drive::PointOfInputField()) {
            throw drive::Failure("the save did not load: the game asks for a new player's name");
        }
        if (const std::optional<Vec2> tap = NextTap()) {
            driver.TapAt(*tap);
            driver.RunFrames(4);
        } else {
            driver.RunFrames(10);
        }
    }
    throw drive::Failure(fmt::format("home is out of reach from the screen \"{}\"; visible: {}",
                                     drive::ScreenName(), fmt::join(drive::VisibleTexts(), " | ")));
}

}  // namespace hexfront
