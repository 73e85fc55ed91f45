/*
 * Answers what a player could see and touch at this moment, and where. The searches by name, text,
 * event or input field lead to PointOf, which gives a point only if a tap there would reach the
 * object and not something in front of it. Nothing here waits or changes the game: an empty answer
 * means "not now", and the driver asks again on a later frame. Points count from the lower left,
 * except in Dump, which counts from the top as scripts do.
 */
#include "drive/Sight.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "framework/screens/ExButton.h"
#include "framework/screens/SceneLoader.h"

namespace hexfront::drive {
namespace {

template <class Visit>
void ForEachShown(const Visit& visit) {
    for (const auto& root : Stage::Get().Roots()) {
        root->Search([&visit](Object& object) {
            if (object.IsShown()) visit(object);
            // False keeps the search going, so that it visits the whole tree and does not end at a
            // match.
            return false;
        });
    }
}

// Climbs from the object to the root; an object counts as within itself.
bool IsWithin(Ref<Object> object, const Object& ancestor) {
    while (object && object.Get() != &ancestor) object = object->Parent();
    return static_cast<bool>(object);
}

/// The middle of what shows of the object if `reaches` likes it, or else a point nearer its edges.
template <class Reaches>
std::optional<Vec2> FindPoint(const Object& object, const Reaches& reaches) {
    const Rect visible = UiSystem::VisibleRect(object);
    if (visible.IsEmpty()) return std::nullopt;
    // Tries nine points, the middle first. On a rectangle of 100 by 100 these are (50, 50), (10,
    // 50), (90, 50), then the same three at heights 10 and 90. So a button half covered by another
    // can still be tapped.
    for (const float y : {0.5F, 0.1F, 0.9F}) {
        for (const float x : {0.5F, 0.1F, 0.9F}) {
            const Vec2 point = visible.At({x, y});
            if (reaches(point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> PointOfButton(Ref<Button> button) {
    // The button must itself be the one found at the point, so one covered by another gets no
    // point there.
    return FindPoint(button->GetObject(),
                     [button](Vec2 point) { return UiSystem::ButtonAt(point) == button; });
}

// Objects outside a canvas have no rectangle to try, so only their position counts. It must be on
// the screen with no UI in front; without a main camera there is no point.
std::optional<Vec2> PointInWorld(const Object& object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec2 point(camera->WorldToScreen(object.WorldPosition()));
    const bool isOnScreen = Rect{Vec2(0), Screen::Size()}.Contains(point);
    return isOnScreen && !UiSystem::TopHit(point) ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> PointOf(const Object& object) {
    if (!object.GetInParents<Canvas>()) return PointInWorld(object);
    const Ref<Button> own = object.Get<Button>();
    // A disabled button gives no point, which makes a tap wait until it is enabled.
    if (own && own->IsRunning()) return own->IsInteractable() ? PointOfButton(own) : std::nullopt;

    // Anything else is reached when the tap lands on it, or on what it is a part of.
    return FindPoint(object, [&object](Vec2 point) {
        const Ref<Button> button = UiSystem::ButtonAt(point);
        const Ref<Object> hit = button ? &button->GetObject() : UiSystem::TopHit(point);
        if (button && !button->IsInteractable()) return false;
        // A hit on a part of the object counts, and so does one on what contains it: a label
        // inside a button is reached by tapping the button. A hit on anything unrelated means that
        // the object is covered.
        return !hit || IsWithin(hit, object) || IsWithin(const_cast<Object*>(&object), *hit);
    });
}

template <class Matches>
std::optional<Vec2> PointOfFirst(const Matches& matches) {
    std::optional<Vec2> point;
    ForEachShown([&](const Object& object) {
        // A match that cannot be reached leaves `point` empty, so a later match may still supply
        // it.
        if (!point && matches(object)) point = PointOf(object);
    });
    return point;
}

Value Describe(const ReachableButton& reachable) {
    const Object& object = reachable.button->GetObject();
    std::string caption;
    // Joins the texts inside the button with blanks: "Level" and "5" become "Level 5".
    for (const Ref<Text>& text : object.GetAllInChildren<Text>()) {
        if (text->IsRunning() && !text->GetText().empty())
            caption += (caption.empty() ? "" : " ") + text->GetText();
    }
    const Ref<ExButton> sender = object.Get<ExButton>();
    // Flipped so that x and y can go straight into the script command "tap-at".
    const Vec2i point = FlipY(reachable.point);
    return Value::Map{{"name", object.Name()},
                      {"text", caption},
                      {"event", sender ? Value(std::string(EnumName(sender->type))) : Value()},
                      {"index", sender ? Value(sender->index) : Value()},
                      {"x", point.x},
                      {"y", point.y},
                      {"enabled", reachable.button->IsInteractable()}};
}

}  // namespace

// Empty while a scene has loaded but its screen is not shown yet, so that waiting for a screen by
// name does not end too early.
std::string ScreenName() {
    const SceneLoader::Scene shown = SceneLoader::ShownScene();
    if (shown != SceneLoader::Scene::None) return std::string(EnumName(shown));
    const std::string_view scene = Scenes::Current();
    const bool awaitsItsScreen = scene == "Base" || ParseEnum<SceneLoader::Scene>(scene);
    return awaitsItsScreen ? "" : std::string(scene);
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : UiSystem::VisibleTexts()) texts.push_back(text->GetText());
    return texts;
}

bool IsTextVisible(std::string_view part) {
    // The words must stand within one text; a sentence split over two is not found.
    return std::ranges::any_of(VisibleTexts(),
                               [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<ReachableButton> ReachableButtons() {
    std::vector<ReachableButton> buttons;
    ForEachShown([&buttons](const Object& object) {
        const Ref<Button> button = object.Get<Button>();
        if (!button || !button->IsRunning()) return;
        // Whether the button is enabled is not asked here; Describe reports it.
        if (const std::optional<Vec2> point = PointOfButton(button)) buttons.push_back({button, *point});
    });
    return buttons;
}

std::optional<Vec2> PointOfObject(std::string_view name) {
    return PointOfFirst([name](const Object& object) { return object.Name() == name; });
}

// A caption is preferred to a sentence that happens to hold the same words, and the front to the back.
std::optional<Vec2> PointOfText(std::string_view part) {
    std::optional<Vec2> best;
    int bestRank = 0;
    for (const Ref<Text>& text : UiSystem::VisibleTexts()) {
        if (text->GetText().find(part) == std::string::npos) continue;
        const Ref<Button> button = text->GetObject().GetInParents<Button>();
        // Ranks run from 0 to 3: 3 for a button with exactly this text, 2 for a button whose text
        // contains it, 1 for an exact text outside a button, 0 for the rest.
        const int rank = (button ? 2 : 0) + (text->GetText() == part ? 1 : 0);
        const std::optional<Vec2> point = PointOf(button ? button->GetObject() : text->GetObject());
        // An equal rank replaces the earlier find, so with ranks 2, 3, 3, 1 the third text wins.
        if (!point || rank < bestRank) continue;
        best = point;
        bestRank = rank;
    }
    return best;
}

std::optional<Vec2> PointOfEvent(ButtonEventType type, std::optional<int> index) {
    return PointOfFirst([=](const Object& object) {
        const Ref<ExButton> button = object.Get<ExButton>();
        // Without an index, the button's own is compared with itself, so any index fits.
        return button && button->type == type && button->index == index.value_or(button->index);
    });
}

std::optional<Vec2> PointOfInputField() {
    return PointOfFirst([](const Object& object) { return static_cast<bool>(object.Get<InputField>()); });
}

std::string Dump() {
    Value::List texts;
    for (std::string& text : VisibleTexts()) texts.emplace_back(std::move(text));
    Value::List buttons;
    for (const ReachableButton& button : ReachableButtons()) buttons.push_back(Describe(button));
    return WriteJson(Value::Map{{"screen", ScreenName()},
                                {"texts", std::move(texts)},
                                {"buttons", std::move(buttons)},
                                {"objects", Stage::Get().ObjectCount()},
                                {"tasks", Scheduler::Get().TaskCount()}});
}

// Its own inverse, so it serves both ways: on a screen 720 high, 20 becomes 700 and 700 becomes
// 20.
Vec2 FlipY(Vec2 point) {
    return {point.x, static_cast<float>(Screen::Size().y) - point.y};
}

}  // namespace hexfront::drive
