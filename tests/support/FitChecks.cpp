#include "support/FitChecks.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/draw/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/dialogs/WindowManager.h"

namespace hexfront {

bool IsAnErrorThatTheGameLogs(const std::string& error) {
    return error.starts_with("cant buy") || error == "No Platoon Data";
}

namespace {

/// The narrowest and the widest window that the canvas is fitted to, and the one that it is drawn for.
constexpr std::array kShapes{Vec2i(1600, 900), Vec2i(2400, 1080), Vec2i(1440, 1080)};

/// The screen rectangle of the lines that show: a speech bubble pads its lines out with empty ones.
Rect InkThatShows(const Text& text) {
    Rect ink = UiSystem::InkRect(text);
    const std::string& letters = text.GetText();
    const std::size_t last = letters.find_last_not_of('\n');
    const auto blank = static_cast<float>(last == std::string::npos ? 0 : letters.size() - last - 1);
    ink.min.y += ink.Height() * blank / static_cast<float>(std::max(text.LineCount(), 1));
    return ink;
}

bool Exceeds(const Rect& ink, const Rect& box, Axis axis) {
    constexpr float kSlack = 1;
    return ink.min[axis] < box.min[axis] - kSlack || ink.max[axis] > box.max[axis] + kSlack;
}

bool Overflows(const Text& text) {
    const Rect box = UiSystem::ScreenRect(text.GetObject());
    const Rect ink = InkThatShows(text);
    return text.Overflows() && ((box.Width() > 0 && Exceeds(ink, box, kAxisX)) ||
                                (box.Height() > 0 && Exceeds(ink, box, kAxisY)));
}

/// A mask, or a list's window, may cut a text only along the way that the list scrolls.
bool IsCut(const Text& text) {
    const Object& object = text.GetObject();
    const Ref<ScrollView> list = object.GetInParents<ScrollView>();
    return std::ranges::any_of(std::array{kAxisX, kAxisY}, [&](Axis axis) {
        return !(list && list->Scrolls(axis)) &&
               Exceeds(InkThatShows(text), UiSystem::ClipRect(object), axis);
    });
}

void ExpectTextsToFit() {
    for (const Ref<Text>& text : UiSystem::VisibleTexts()) {
        const std::string where = text->GetObject().Path() + ": " + text->GetText();
        EXPECT_FALSE(Overflows(*text)) << where;
        EXPECT_EQ(text->MissingCharacters(), "") << where;
        EXPECT_FALSE(IsCut(*text)) << where << " is cut off";
    }
}

bool IsWithin(const Object& part, const Object& whole) {
    for (const Object* object = &part; object != nullptr; object = object->Parent().Get()) {
        if (object == &whole) return true;
    }
    return false;
}

/// A character who can be tapped may stand partly outside, so it is the middle that counts. A button may lie
/// under a dialog, or a panel that hides it whole, but not under another button.
void ExpectButtonsToBeOnTheScreenAndReachable() {
    const Rect screen{Vec2(0), Screen::Size()};
    for (const auto& root : Stage::Get().Roots()) {
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            const Object& object = button->GetObject();
            if (!button->IsRunning() || object.GetInParents<RectClip>()) continue;
            const Vec2 middle = UiSystem::ScreenRect(object).Center();
            EXPECT_TRUE(screen.Contains(middle)) << object.Path() << " is off the screen";

            const Ref<Button> over = UiSystem::ButtonAt(middle);
            if (!over || over == button || !button->IsInteractable() || !object.IsShown()) continue;
            if (WindowManager::GetInstance()->Covers(object) || IsWithin(over->GetObject(), object)) continue;
            // What lies over it, up to what the two have in common, may be a panel that hides it whole.
            const Rect rect = UiSystem::ScreenRect(object);
            bool isHidden = false;
            for (const Object* part = &over->GetObject(); part != nullptr && !IsWithin(object, *part);
                 part = part->Parent().Get()) {
                const Rect cover = UiSystem::ScreenRect(*part);
                isHidden =
                    isHidden || (!part->Get<Button>() && cover.Intersection(rect).Size() == rect.Size());
            }
            EXPECT_TRUE(isHidden) << object.Path() << " lies under " << over->GetObject().Path();
        }
    }
}

/// The pointer of the tutorial's highlight, which would else point at nothing that the player sees.
void ExpectThePointerToBeOnTheScreen() {
    const Ref<Object> pointer = Object::Find("HighlightPointer");
    if (!pointer) return;
    const Rect rect = UiSystem::ScreenRect(*pointer);
    const Rect screen{Vec2(0), Screen::Size()};
    EXPECT_FALSE(Exceeds(rect, screen, kAxisX) || Exceeds(rect, screen, kAxisY))
        << "the pointer is off the screen";
}

}  // namespace

void ExpectItToFit(const std::function<std::string(const std::string&)>& drive, float settle) {
    const std::string wait = fmt::format("wait {}", settle);
    for (const Vec2i size : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Get().Resize(size);
        drive(wait);
        ExpectTextsToFit();
        ExpectButtonsToBeOnTheScreenAndReachable();
        ExpectThePointerToBeOnTheScreen();
    }
    Screen::Get().Resize(kShapes[0]);
    drive(wait);
}

}  // namespace hexfront
