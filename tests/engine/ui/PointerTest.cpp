/*
 * Sends mouse, touch, key and text events into the interface and checks what they reach: buttons,
 * hit tests, sliders, text fields and a module that takes over the input. An object shown with
 * just a size lies around kCenter, so most tests press there and use kCorner as a place away from
 * it. Handlers add to m_clicks, which the tables of cases reset before each tap.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInputModule.h"
#include "support/UiTest.h"

namespace hexfront {
namespace {

constexpr Vec2 kCenter{800, 450};
constexpr Vec2 kCorner{5, 5};

class Pointer : public UiTest {
protected:
    Button& CountClicksOf(std::string_view name) {
        auto& button = The<Button>(name);
        button.SetOnClick({&button, [this] { ++m_clicks; }});
        return button;
    }

    int m_clicks = 0;
};

// Keeps the size its object had on waking, which tells whether the canvas was fitted before its
// children woke.
class SizeWitness : public Component {
public:
    void Awake() override { size = GetObject().Size(); }
    Vec2 size{0};
};

TEST_F(Pointer, ACanvasFitsAnyScreenFromBeforeItsChildrenWake) {
    ComponentType::Register<SizeWitness>("SizeWitness");
    Show("{name: Corner, anchor: top-right, size: 100, Image: }");
    // The scale is the smaller of width / 1600 and height / 900, so the canvas never has less room
    // than that: 2400 by 1080 gives 1.5 and 1.2, and dividing by 1.2 makes 2000 by 900.
    const struct {
        Vec2i screen;
        Vec2 canvas;
        float scale;
    } cases[]{
        {{2400, 1080}, {2000, 900}, 1.2F},
        {{1440, 1080}, {1600, 1200}, 0.9F},
        {{1600, 900}, {1600, 900}, 1},
    };
    for (const auto& c : cases) {
        Screen::Get().Resize(c.screen);
        const Ref<Object> fresh = Build("{Canvas: , children: [{anchor: stretch, SizeWitness: }]}");
        EXPECT_LT(distance(fresh->GetInChildren<SizeWitness>()->size, c.canvas), 0.01F);
        RunFrames();
        EXPECT_LT(distance(Vec2(m_canvas->Child(0)->WorldPosition()), c.canvas), 0.01F);
        EXPECT_TRUE(IsAt(RectOf("Corner"), Vec2(c.screen) - 100 * c.scale, c.screen));
        EXPECT_EQ(UiSystem::TopHit(Vec2(c.screen) - 5.F), m_canvas->Child(0));
    }
}

TEST_F(Pointer, OnlyAPressAndReleaseOnTheButtonIsAClick) {
    // The child lies over the centre, so presses there reach the button by way of its child.
    Show("{name: B, size: 200, Image: , Button: , children: [{size: 50, Image: }]}");
    Button& button = CountClicksOf("B");

    Press(kCenter);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(IsAt(RectOf("B"), {700, 350}, {900, 550})) << "the pressed look must not move the object";
    // Four gestures follow that must not count: leaving before the release, arriving with the
    // pointer already down, a cancelled press, and a button hidden while it is held.
    MoveTo(kCorner);
    EXPECT_FALSE(button.IsPressed());
    Release(kCorner);
    Drag(kCorner, kCenter);
    Press(kCenter);
    Send(MouseEvent{PointerAction::Cancel, kCenter});
    Press(kCenter);
    button.SetActive(false);
    Release(kCenter);
    button.SetActive(true);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(m_clicks, 0);

    // The button spans 700 to 900 by 350 to 550, so this release is still just inside. The touch
    // that follows makes the second click.
    Drag(kCenter, {701, 351});
    Send(TouchEvent{PointerAction::Press, kCenter});
    Send(TouchEvent{PointerAction::Release, kCenter});
    EXPECT_EQ(m_clicks, 2);
}

TEST_F(Pointer, WhatLiesOverAButtonDecidesWhetherItIsClicked) {
    Show("{name: B, size: 200, Button: }");
    CountClicksOf("B");
    // The long bar has its middle 100 right of and 100 above the centre. Turned by 45 degrees it
    // runs through the centre, about 141 away and within its half length of 200; turned the other
    // way it passes by, though its upright bounding box still holds the centre. So the hit test
    // has to go by the true shape.
    const struct {
        const char* cover;
        bool blocks;
    } cases[]{
        {"{size: 50, Image: {color: '#00000000'}}", true},
        {"{size: 50, Button: {interactable: false}}", true},
        {"{size: 50, scale: [-1, 1, 1], rotation: [0, 60, 0], Image: }", true},
        {"{size: [400, 20], position: [100, 100], rotation: [0, 0, 45], Image: }", true},
        {"{size: [400, 20], position: [100, 100], rotation: [0, 0, -45], Image: }", false},
        {"{size: 50, scale: [0, 1, 1], Image: }", false},
        {"{size: 50, Text: {text: label}}", false},
        {"{size: 50, Image: {catchesPointer: false}}", false},
        {"{size: 50, Image: {enabled: false}}", false},
        {"{OpacityGroup: {takesPointer: false}, children: [{size: 50, Image: }]}", false},
        {"{size: 20, position: [90, 0], RectClip: , children: [{size: 900, Image: }]}", false},
        {"{Canvas: {order: -1}, Image: }", false},
        {"{Canvas: {order: 1}, Image: }", true},
    };
    for (const auto& c : cases) {
        const Ref<Object> cover = Show(c.cover);
        m_clicks = 0;
        // Asks for the button under the pointer first and then really taps, so the query and the
        // event handling must agree.
        EXPECT_EQ(UiSystem::ButtonAt(kCenter).Get() != &The<Button>("B"), c.blocks) << c.cover;
        Tap(kCenter);
        EXPECT_EQ(m_clicks, c.blocks ? 0 : 1) << c.cover;
        // A cover left in place would lie over the button in the next case.
        cover->Destroy();
    }
}

TEST_F(Pointer, ACheckOfAButtonJustBuiltTellsWhetherATapWouldReachIt) {
    // A button needs no image if it has a size. Without a size it depends on a child that is shown
    // and catches the pointer. Being hidden, disabled or flattened to zero scale rules it out,
    // whether set on the button or, as some cases show for hiding and scale, on a parent.
    const struct {
        const char* form;
        bool isTappable;
    } cases[]{
        {"{name: B, size: 200, Image: , Button: }", true},
        {"{name: B, size: 200, Button: }", true},
        {"{name: B, Image: , Button: , children: [{size: 50, Image: }]}", true},
        {"{name: B, size: 200, Image: , Button: , children: [{size: 50, active: false, Image: }]}", true},
        {"{name: B, size: 200, Image: , Button: {interactable: false}}", false},
        {"{name: B, size: 200, Image: , Button: {enabled: false}}", false},
        {"{name: B, size: 200, active: false, Image: , Button: }", false},
        {"{children: [{name: B, size: 200, Image: , Button: }], active: false}", false},
        {"{name: B, size: 200, Image: {catchesPointer: false}, Button: }", false},
        {"{name: B, Image: , Button: , children: [{size: 50, Image: {catchesPointer: false}}]}", false},
        {"{name: B, Image: , Button: , children: [{size: 50, active: false, Image: }]}", false},
        {"{name: B, size: 200, Image: , Button: , OpacityGroup: {takesPointer: false}}", false},
        {"{OpacityGroup: {takesPointer: false}, children: [{name: B, size: 200, Image: , Button: }]}", false},
        {"{VerticalLayout: , children: [{name: B, Image: , Button: }]}", false},
        {"{name: B, size: 200, scale: [1, 0, 1], Image: , Button: }", false},
        {"{scale: [0, 1, 1], children: [{name: B, size: 200, Image: , Button: }]}", false},
    };
    for (const auto& c : cases) {
        const Ref<Object> root = Show(std::string("{anchor: stretch, children: [") + c.form + "]}");
        Button& button = *root->FindDescendant("B")->Get<Button>();
        button.SetOnClick({&button, [this] { ++m_clicks; }});
        m_clicks = 0;
        Tap(kCenter);
        EXPECT_EQ(m_clicks, c.isTappable ? 1 : 0) << c.form;
        // The check must give the same answer as the real tap just made.
        EXPECT_EQ(UiSystem::CanBeTapped(button, *root), c.isTappable) << c.form;
        root->Destroy();
    }
}

TEST_F(Pointer, ARaycastListsEveryHitFromFrontToBack) {
    const Ref<Object> back = Show("{size: 200, Image: , children: [{size: 9, Image: }, {size: 9, Image: }]}");
    // The list starts with an entry that is not expected back, so Raycast has to clear it before
    // filling it.
    std::vector<Ref<Object>> hits{m_canvas};
    UiSystem::Raycast(kCenter, hits);
    // Later children are drawn over earlier ones, and children over their parent.
    EXPECT_EQ(hits, (std::vector{back->Child(1), back->Child(0), back}));
}

class Dialog : public Component {
public:
    // Makes Close known by name, so the onClick text of a button further down can refer to it.
    static void Describe(Fields<Dialog>& fields) { fields.Method("Close", &Dialog::Close); }
    void Close() { GetObject().Destroy(); }
};

TEST_F(Pointer, AClickMayDestroyItsOwnerReplaceItselfAndThrow) {
    ComponentType::Register<Dialog>("TestDialog");
    const Ref<Object> dialog =
        Show("{TestDialog: , children: [{name: B, size: 99, Button: {onClick: Close}}]}");
    auto& button = The<Button>("B");
    // The handler drops itself and then reads its own capture, 99 characters that do not fit the
    // usual small-string buffer, so its closure must live until the call ends. The throw must not
    // keep the dialog from closing; it ends up in the log.
    button.SetOnClick({&button, [&button, words = std::string(99, 'x')] {
                           button.SetOnClick(nullptr);
                           button.SetActive(false);
                           throw std::runtime_error(words);
                       }});
    Tap(kCenter);
    EXPECT_FALSE(dialog);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(std::string(99, 'x')));

    const Ref<Object> held = Show("{size: 99, Button: }");
    Press(kCenter);
    // The object goes while the pointer still holds it. The move and the release after it have no
    // expectations of their own; they must simply not touch the dead button.
    held->Destroy();
    MoveTo(kCorner);
    Release(kCenter);
}

// Counts the calls to Process and handles nothing, so a click that still gets through comes from
// the standard handling.
class CountingModule : public UiInputModule {
public:
    void Process() override { ++steps; }
    int steps = 0;
};

TEST_F(Pointer, AnInputModuleReplacesTheStandardHandlingWhileItRuns) {
    Show("{name: B, size: 200, Button: }");
    CountClicksOf("B");
    Press(kCenter);
    const Ref<CountingModule> module = m_canvas->Add<CountingModule>();
    Release(kCenter);
    Tap(kCenter);
    // One step for the release and two for the tap. The press made before the module arrived is
    // dropped and does not turn into a click.
    EXPECT_EQ(module->steps, 3);
    EXPECT_FALSE(The<Button>("B").IsPressed());
    module->SetEnabled(false);
    Tap(kCenter);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Pointer, ASliderFollowsThePointerWithinItsRange) {
    Show(R"({name: S, size: [400, 40], Slider: {fill: Fill, handle: Handle, max: 100, wholeNumbers: true},
             children: [{name: Fill, anchor: stretch}, {name: Handle, size: 20}]})");
    auto& slider = The<Slider>("S");
    std::vector<float> heard;
    slider.OnValueChanged().Add({&slider, [&heard](float value) { heard.push_back(value); }});

    // The slider runs from x 600 to 1000, so 701 is 25.25 and rounds to 25, while 1500 is held at
    // the maximum of 100.
    Drag({701, 450}, {1500, 10});
    slider.SetValue(75);
    slider.SetInteractable(false);
    Tap(kCenter);
    // A value set by code is heard as well, but the tap on the disabled slider is not.
    EXPECT_THAT(heard, testing::ElementsAre(25, 100, 75));
    EXPECT_TRUE(IsAt(RectOf("Fill"), {600, 430}, {900, 470}));
    EXPECT_TRUE(IsAt(RectOf("Handle"), {890, 440}, {910, 460}));

    // Not a number falls back to the minimum, since it would pass through ordinary range
    // comparisons.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.GetValue(), 0);
}

TEST_F(Pointer, AnInputFieldTakesJapaneseWhileItHasTheFocus) {
    Show(R"({name: F, size: [400, 60], InputField: {label: Label, placeholder: Hint, characterLimit: 5},
             children: [{name: Label, anchor: stretch, Text: {align: Left}}, {name: Hint}]})");
    const auto& field = The<InputField>("F");
    const auto key = [this](Key which) { Send(KeyEvent{which, true}); };
    // Nothing has the focus yet, so this text is lost.
    Send(TextEvent{"x"});
    Tap(kCenter);
    ASSERT_TRUE(m_host.caret);
    EXPECT_NEAR(m_host.caret->min.x, 600, 0.1F);

    // Six characters, one over the limit: unfinished input is displayed whole and stays out of the
    // text. Return belongs to the composition while it lasts.
    Send(CompositionEvent{"せんしゃたい"});
    key(Key::Return);
    EXPECT_EQ(The<Text>("Label").GetText(), "せんしゃたい");
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(Object::Find("Hint"));

    // The line break is dropped, leaving three characters. Left and Backspace then remove the
    // middle one, and of the next five just three fit under the limit of 5, placed at the caret
    // before the last character.
    Send(TextEvent{"戦車\n隊"});
    key(Key::Left);
    key(Key::Backspace);
    Send(TextEvent{"闘機の小隊"});
    EXPECT_EQ(field.GetText(), "戦闘機の隊");

    // A tap at the left edge puts the caret at the start, where Backspace has nothing to remove
    // and Delete takes the first character.
    Tap({602, 450});
    key(Key::Backspace);
    key(Key::Delete);
    Send(CompositionEvent{"あい"});
    // Tapping elsewhere commits the composition, cut to the one character there is room for. The
    // Delete after it finds no focus and changes nothing.
    Tap(kCorner);
    key(Key::Delete);
    EXPECT_EQ(field.GetText(), "あ闘機の隊");
    EXPECT_FALSE(m_host.caret);

    Tap(kCenter);
    // A field destroyed while it has the focus must also take back the caret it gave the host.
    field.GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(m_host.caret);
}

}  // namespace
}  // namespace hexfront
