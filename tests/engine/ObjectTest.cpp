/*
 * Checks the object tree: the life of components, handles and links, building from YAML,
 * placement, and scenes. Small test components are registered by name so that YAML can ask for
 * them. Their Describe methods state which fields can be written and what the code takes from
 * them, and building a tree reports violations as errors. Creation, hooks and removal are spread
 * over frames, so the tests change the tree, run frames, and then read the diary, the handles or
 * the errors.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down every hook it gets, and runs a test's action from inside one of them.
class Witness : public Component {
public:
    // The strings are the keys used in YAML. MayBeEmpty applies to the field added just before it,
    // so partner may be left out. Method offers Charge to hooks such as onPoke, which find it by
    // that name.
    static void Describe(Fields<Witness>& fields) {
        fields.Add("partner", &Witness::partner)
            .MayBeEmpty()
            .Add("others", &Witness::others)
            .Add("power", &Witness::power)
            .Add("onPoke", &Witness::onPoke)
            .Method("Charge", &Witness::Charge);
    }

    // Hands over the entries and leaves the diary empty, so each call shows only what happened
    // since the last one.
    static std::vector<std::string> TakeDiary() { return std::exchange(s_diary, {}); }

    Ref<Witness> partner;
    std::vector<Ref<Object>> others;
    int power = 0;
    // Not described as a field, so YAML cannot set it; only FixedUpdate changes it.
    int physicsSteps = 0;
    Hook onPoke;
    // Gets the name of the running hook. It stays unset in most tests, and Note calls it
    // regardless, so calling an empty callback has to do nothing.
    Callback<std::string> during;

private:
    void Charge() { ++power; }
    void Note(const std::string& hook) {
        // The entry is made before the action runs, so the hook is on record even if the action
        // throws or removes the object.
        s_diary.push_back(GetObject().Name() + "." + hook);
        during(hook);
    }

    // Tells whether the link was already bound when the component woke.
    void Awake() override { Note(partner ? "Awake+partner" : "Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted and not noted, so the expected diaries do not depend on how many physics steps fall
    // into a frame.
    void FixedUpdate() override { ++physicsSteps; }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Static, so that entries outlive their components and OnDestroy can still be read afterwards.
    static inline std::vector<std::string> s_diary;
};

/// Builds templates that the code would take a `Witness` from.
class Spawner : public Component {
public:
    static void Describe(Fields<Spawner>& fields) {
        fields.Add("onRoot", &Spawner::onRoot).Add("inTree", &Spawner::inTree);
    }

    // Needs the Witness on the template's root itself, while inTree also accepts one further down.
    // The template Below therefore suits inTree but is refused here.
    TemplateOf<Witness> onRoot;
    TemplateOf<InTree<Witness>> inTree;
};

/// Takes what it points at without looking first.
class Taker : public Component {
public:
    // Without MayBeEmpty a single reference has to be written and has to point at something.
    static void Describe(Fields<Taker>& fields) { fields.Add("target", &Taker::target); }

    Ref<Object> target;
};

/// Takes a `Witness` from its own object.
class Companion : public Component {
public:
    // The demand is on the object that carries the component; a Witness on a child does not meet
    // it.
    static void Describe(Fields<Companion>& fields) { fields.Checks(TakesOwn<Witness>); }
};

/// Takes parts from what its fields point at, without looking first.
class Reacher : public Component {
public:
    // Each check starts at what a field points at. RowOf goes on to its first child, Named to an
    // object of that name below it, and Each to the Witness components found there. Takes wants
    // the component right at that place, TakesWithin somewhere in the tree, with 2 as the least
    // number for pair. A field left empty where that is allowed gives its check nothing to
    // complain about.
    static void Describe(Fields<Reacher>& fields) {
        fields.Add("held", &Reacher::held)
            .MayBeEmpty()
            .Add("list", &Reacher::list)
            .MayBeEmpty()
            .Add("tabs", &Reacher::tabs)
            .Add("window", &Reacher::window)
            .MayBeEmpty()
            .Add("marks", &Reacher::marks)
            .MayBeEmpty()
            .Add("pair", &Reacher::pair)
            .MayBeEmpty()
            .Checks(Takes<Witness>(From(&Reacher::held)))
            .Checks(Takes<Witness>(RowOf(&Reacher::list)))
            .Checks(TakesWithin<Witness>(From(&Reacher::tabs)))
            .Checks(Takes<Witness>(From(&Reacher::window).Named("Icon")))
            .Checks(Needs(From(&Reacher::marks).Each<Witness>().Named("Mark")))
            .Checks(TakesWithin<Witness>(From(&Reacher::pair), 2));
    }

    Ref<Object> held;
    // Points at a component, and the check goes on from the object that carries it to that
    // object's first child.
    Ref<Companion> list;
    std::vector<Ref<Object>> tabs;
    Ref<Object> window;
    Ref<Object> marks;
    Ref<Object> pair;
};

class Objects : public EngineTest {
protected:
    Objects() {
        ComponentType::Register<Witness>("Witness");
        ComponentType::Register<Spawner>("Spawner");
        ComponentType::Register<Taker>("Taker");
        ComponentType::Register<Companion>("Companion");
        ComponentType::Register<Reacher>("Reacher");
        // The diary is static, so entries left by an earlier test are thrown away here.
        Witness::TakeDiary();
    }

    // Serves as the owner that a callback is bound to, and lives as long as the test.
    Referent m_test;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    // Turning and scaling leave small rounding errors, so points count as equal within 0.0001.
    EXPECT_LT(distance(actual, expected), 1e-4F) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(Objects, WakeWhenFirstShownWithTheirFieldsBoundAndStartBeforeTheyUpdate) {
    // The partner c is written after b and is inactive itself, yet the link from b has to be bound
    // before b wakes.
    const Ref<Object> root = Build(R"(
        name: a
        active: false
        Witness:
        children:
          - {name: b, Witness: {partner: c}}
          - {name: c, active: false, Witness: })");
    RunFrames();
    EXPECT_THAT(Witness::TakeDiary(), IsEmpty());

    root->SetActive(true);
    // Waking happens inside SetActive, without a frame, and children come before their parent. The
    // inactive c stays asleep.
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("b.Awake+partner", "b.OnEnable", "a.Awake", "a.OnEnable"));
    RunFrames();
    // Every Start comes before the first Update, so an Update can rely on what the others set up
    // in Start.
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("b.Start", "a.Start", "b.Update", "a.Update"));

    root->Destroy();
    // Destroy only marks the object. The handle holds until the frame ends, and that frame still
    // updates both components.
    EXPECT_TRUE(root);
    RunFrames();
    EXPECT_FALSE(root);
    // Disabling goes from child to parent, destroying from parent to child. As c never woke, it
    // gets neither hook.
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("b.Update", "a.Update", "b.OnDisable", "a.OnDisable",
                                                  "a.OnDestroy", "b.OnDestroy"));
    EXPECT_EQ(Stage::Get().ObjectCount(), 0);
}

TEST_F(Objects, AnyHookMayChangeTheTreeOrThrow) {
    // Each action runs from inside a hook of the first Witness, while the engine may be walking
    // the very tree that it changes.
    const std::function<void(Object&)> upheavals[]{
        [](Object& self) { self.Parent()->Destroy(); },
        [](Object& self) { self.SetActive(!self.IsActive()); },
        [](Object& self) { self.Parent()->SetActive(true); },
        [](Object& self) { self.SetParent(nullptr); },
        [](Object& self) { Object::Create("late", self.Parent())->Add<Witness>(); },
        [](Object& self) { self.Add<Witness>(); },
        [](Object&) { throw std::runtime_error("jammed"); },
    };
    for (const std::string hook : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        for (const auto& upheaval : upheavals) {
            // A fresh tree for each pair of hook and action. It starts inactive so that the
            // callback is in place before Awake.
            const Ref<Object> root = Build("{active: false, children: [{Witness: }, {Witness: }]}");
            const Ref<Witness> witness = root->GetInChildren<Witness>();
            // Lets the action run once only. Toggling the object, for example, can call the same
            // hook again and would never come to an end.
            bool hasActed = false;
            witness->during = {&m_test, [&](const std::string& now) {
                                   if (now == hook && !std::exchange(hasActed, true))
                                       upheaval(witness->GetObject());
                               }};
            root->SetActive(true);
            // Gives Start and Update their turn; OnDisable and OnDestroy may have to wait for the
            // Clear below, which also takes objects that an action moved to the root.
            RunFrames(2);
            Stage::Get().Clear();
            RunFrames();
            EXPECT_TRUE(hasActed) << hook;
            EXPECT_FALSE(witness) << hook;
        }
        // Of the seven actions only the throwing one leaves an error, and it leaves just one. The
        // exception is logged and the frame goes on.
        EXPECT_THAT(TakeErrors(), ElementsAre("jammed")) << hook;
    }
}

TEST_F(Objects, PhysicsStepsAndTimedRemovalsFollowScaledTime) {
    const Ref<Witness> witness = Object::Create("a")->Add<Witness>();
    witness->GetObject().DestroyAfter(1.04F);
    Time::SetScale(0.5F);
    RunSeconds(2);
    // Two seconds at half speed are one scaled second, which holds 50 physics steps of 0.02. One
    // step more or less is allowed for rounding.
    EXPECT_NEAR(witness->physicsSteps, 50, 1);
    // About 0.04 scaled seconds are left of the 1.04. Two frames do not use them up, but the third
    // does.
    RunFrames(2);
    EXPECT_TRUE(witness);
    RunFrames();
    EXPECT_FALSE(witness);
}

TEST_F(Objects, ADeadHandleStaysDeadWhenItsSlotIsReusedAndStopsWhoeverUsesIt) {
    const Ref<Object> old = Object::Create("old");
    old->Destroy();
    RunFrames();
    EXPECT_TRUE(Object::Create("new"));
    // The new object may sit in the same slot, but the old handle must not come to mean it.
    EXPECT_EQ(old, nullptr);
    // Using a dead handle ends the program with a message. EXPECT_DEATH runs the statement in a
    // child process, so the test itself goes on.
    EXPECT_DEATH(old->Name(), "a handle to Object was used");
}

TEST_F(Objects, LinksFindTheNearestNameAndFollowAClone) {
    const Ref<Object> root = Build(R"(
        children:
          - {name: Outside}
          - {name: Row0, children: [{name: Icon}]}
          - name: Row1
            Witness: {power: 4, others: [Icon, Row0/Icon, Outside]}
            children: [{name: Icon, Witness: {partner: .., onPoke: Charge}}])");
    const Ref<Object> row = root->FindDescendant("Row1");
    // Cloned before any hook is called, so both icons start with a power of 0.
    const Ref<Object> copy = row->Clone(root);
    for (const Ref<Object> each : {row, copy}) {
        const Ref<Witness> witness = each->Get<Witness>();
        EXPECT_EQ(witness->power, 4);
        // Icon means the row's own child although Row0 has one too. In the copy that link leads to
        // the copy's child, while links that leave the row still lead to the same objects.
        EXPECT_THAT(witness->others, ElementsAre(each->Child(0), root->Child(1)->Child(0), root->Child(0)));
        const Ref<Witness> icon = each->Child(0)->Get<Witness>();
        EXPECT_EQ(icon->partner, witness);
        // The hook has to call Charge on its own icon. If the copy's hook still led to the
        // original, the copy's power would stay 0.
        icon->onPoke();
        EXPECT_EQ(icon->power, 1);
    }
}

TEST_F(Objects, ABadTemplateGivesOneLineWithItsPlace) {
    // Templates that the code would build, and then take a `Witness` from.
    AddBuiltIn("Bare.template", "{name: Bare}");
    AddBuiltIn("OnRoot.template", "{Witness: }");
    AddBuiltIn("Below.template", "children: [{name: Deep, children: [{Witness: }]}]");
    // Correct uses come first and must give no error, since a check that complains about
    // everything would pass the cases below. Empty holds no Witness, so no Mark is asked for, and
    // Pair reaches 2 because its own Witness counts along with its child's.
    Build(
        "children: [{Spawner: {onRoot: OnRoot, inTree: Below}}, {Spawner: {onRoot: OnRoot, inTree: OnRoot}},"
        " {Companion: , Witness: }, {name: List, Companion: , Witness: , children: [{Witness: }]},"
        " {name: Tabs, children: [{name: Tank, Witness: , children: [{name: Mark}]}, {name: Empty}]},"
        " {name: Box, children: [{name: Icon, Witness: }]},"
        " {Reacher: {held: List, list: List, tabs: [List, Box], window: Box, marks: Tabs}},"
        " {Reacher: {marks: Empty}}, {name: Pair, Witness: , children: [{Witness: }]}, {Reacher: {pair: "
        "Pair}}]");
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Each node holds a single mistake. A negative size is one only along an axis that does not
    // stretch: with stretch-x, -40 is fine and -2 is not.
    const struct {
        const char* node;
        const char* problem;
    } cases[]{
        {"{Cannon: }", "test.yaml:2: Cannon: unknown component"},
        {"{colour: 3}", "test.yaml:2: colour: unknown field"},
        {"{anchor: middle}", "test.yaml:2: anchor: unknown anchor \"middle\""},
        {"{size: [1, 2, 3]}", "test.yaml:2: size: expected [x, y]"},
        {"{size: wide}", "test.yaml:2: size: expected a number"},
        {"{size: [-100, 40]}", "test.yaml:2: size: below zero where the anchors do not stretch"},
        {"{anchor: stretch-x, size: [-40, -2]}", "size: below zero where the anchors do not stretch"},
        {"{Witness: {power: lots}}", "test.yaml:2: power: expected a whole number"},
        {"{Witness: {partner: Ghost}}", "test.yaml:2: partner: there is no object \"Ghost\""},
        {"{Witness: {partner: Test}}", "test.yaml:2: partner: \"Test\" has no Witness"},
        {"{Witness: {onPoke: Fly}}", "test.yaml:2: onPoke: no component offers the method \"Fly\""},
        {"{Spawner: {onRoot: Bare, inTree: Below}}", "test.yaml:2: onRoot: \"Bare\" has no Witness"},
        {"{Spawner: {onRoot: Below, inTree: Below}}", "onRoot: \"Below\" has no Witness"},
        {"{Spawner: {onRoot: OnRoot, inTree: Bare}}", "inTree: \"Bare\" has no Witness in its tree"},
        {"{Spawner: {onRoot: null, inTree: Below}}", "onRoot: points at nothing, and the code uses it"},
        {"{Spawner: {onRoot: Ghost, inTree: Below}}", "onRoot: there is no Template \"Ghost\""},
        {"{Spawner: {inTree: Below}}", "test.yaml:2: onRoot: is not written, and the code uses it"},
        // A field that the code uses at once must be there; one that it looks at first may be left out.
        {"{Taker: {}}", "test.yaml:2: target: is not written, and the code uses it"},
        {"{Taker: }", "test.yaml:2: target: is not written, and the code uses it"},
        {"{Taker: {enabled: false}}", "target: is not written, and the code uses it"},
        {"{Taker: {target: null}}", "test.yaml:2: target: points at nothing, and the code uses it"},
        {"{Taker: {target: .}, Witness: {others: [., null]}}",
         "others: points at nothing, and the code uses it"},
        {"{Companion: }", "test.yaml:2: Companion takes a Witness from its object, which has none"},
        {"{Companion: , children: [{Witness: }]}",
         "Companion takes a Witness from its object, which has none"},
        // Parts that the code takes from what a field points at, by name, by position or by type.
        {"{name: Bag, Reacher: {held: .}, children: [{Witness: }]}",
         "test.yaml:2: Reacher takes a Witness from \"Bag\", which has none"},
        {"{name: List, Companion: , Witness: , Reacher: {list: .}}",
         "Reacher takes a first child from \"List\", which has none"},
        {"{name: List, Companion: , Witness: , Reacher: {list: .}, children: [{name: Row}, {Witness: }]}",
         "Reacher takes a Witness from the first child of \"List\", which has none"},
        {"{Reacher: {tabs: [A, B]}, children: [{name: A, children: [{Witness: }]}, {name: B}]}",
         "Reacher takes a Witness from within \"B\", which has none"},
        {"{name: Window, Reacher: {window: .}, children: [{name: Frame, Witness: }]}",
         "Reacher takes an object \"Icon\" from below \"Window\", which has none"},
        {"{name: Window, Reacher: {window: .}, children: [{name: Icon, children: [{Witness: }]}]}",
         "Reacher takes a Witness from \"Icon\" below \"Window\", which has none"},
        {"{Reacher: {marks: .}, children: [{name: Tank, Witness: , children: [{name: Mark}]}, {name: Gun, "
         "Witness: }]}",
         "Reacher takes an object \"Mark\" from below \"Gun\", which has none"},
        {"{name: Two, Reacher: {pair: .}, children: [{Witness: }]}",
         "Reacher takes 2 Witness components from within \"Two\", which has 1"},
    };
    for (const auto& c : cases) {
        // The line put in front moves the node to the second line, which is why the messages name
        // test.yaml:2.
        Build(std::string("children:\n  - ") + c.node);
        // ElementsAre with one matcher also demands that there is just one error, so a mistake
        // must not set off others.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(c.problem))) << c.node;
    }
}

TEST_F(Objects, RectanglesHangFromTheirAnchors) {
    // The parent spans 0 to 800 and 0 to 400, with y going up. By default a child sits in the
    // middle: 400 - 50 = 350. A named corner also sets the pivot, so top-right puts the child's
    // right edge at 800 - 10 = 790. Margins run left, top, right, bottom. Along a stretched axis
    // the size is added to the parent's: 800 - 40 = 760, from 20 to 780.
    const struct {
        const char* placement;
        Rect expected;
    } cases[]{
        {"size: [100, 40]", {{350, 180}, {450, 220}}},
        {"anchor: top-right, position: [-10, -20], size: [100, 40]", {{690, 340}, {790, 380}}},
        {"anchor: stretch, margin: [10, 20, 30, 40]", {{10, 40}, {770, 380}}},
        {"anchor: stretch-bottom, margin: 25, position: [0, 5], size: [0, 60]", {{25, 5}, {775, 65}}},
        {"anchor: [0.25, 0.5], pivot: [1, 0], size: 50", {{150, 200}, {200, 250}}},
        {"anchor: stretch-x, size: [-40, 60]", {{20, 170}, {780, 230}}},
    };
    for (const auto& c : cases) {
        // The inner Build makes a new parent for each case; its pivot of [0, 0] puts its lower
        // left corner at the origin.
        const Ref<Object> child =
            Build(std::string("{") + c.placement + "}", Build("{size: [800, 400], pivot: [0, 0]}"));
        SCOPED_TRACE(c.placement);
        // LocalRect is in the child's own space, so its corners go through LocalToWorld before
        // they are compared.
        ExpectNear(child->LocalToWorld().Point(child->LocalRect().min), {c.expected.min, 0});
        ExpectNear(child->LocalToWorld().Point(child->LocalRect().max), {c.expected.max, 0});
    }
}

TEST_F(Objects, WorldPositionsGoThroughTurnedAndScaledParents) {
    const Ref<Object> parent = Build("{position: [10, 0, 0], rotation: [0, 0, 90], scale: 2}");
    const Ref<Object> child = Build("{position: [1, 0, 3]}", parent);
    // Scaling comes first, then turning, then moving: [1, 0, 3] becomes [2, 0, 6], then [0, 2, 6],
    // then [10, 2, 6].
    ExpectNear(child->WorldPosition(), {10, 2, 6});

    // Leaving the parent in place moves its turn and scale into the child, so the child's x axis
    // still points along y with length 2.
    child->SetParentInPlace(nullptr);
    ExpectNear(child->LocalPosition(), {10, 2, 6});
    ExpectNear(child->LocalToWorld().x, {0, 2, 0});

    // A mirrored picture is flat, and things can still be placed on it.
    parent->SetLocalScale({-1, 1, 0});
    // With a z scale of 0 the parent's matrix has no inverse, so SetWorldPosition cannot simply
    // invert it. The target lies in the parent's plane and can be reached exactly.
    child->SetParent(parent);
    child->SetWorldPosition({7, 5, 0});
    ExpectNear(child->WorldPosition(), {7, 5, 0});
}

TEST_F(Objects, ScenesLoadAloneOrOnTopAndKeptObjectsSurvive) {
    AddBuiltIn("scenes/A.template", "children: [{name: InA}, {name: Layer, children: [{name: Kept}]}]");
    AddBuiltIn("scenes/B.template", "children: [{name: InB}]");
    AddBuiltIn("scenes/C.template", "children: [{name: InC}]");
    // Names the roots in stage order, so the checks also cover where a loaded scene's objects are
    // placed.
    const auto roots = [] {
        std::vector<std::string> names;
        for (const auto& root : Stage::Get().Roots()) names.push_back(root->Name());
        return names;
    };

    Scenes::Load("A", SceneMode::Alone);
    const SceneLoadPtr held = Scenes::Load("B", SceneMode::OnTop);
    held->AllowActivation(false);
    // Loading waits for the next frame, so there is still time to forbid activation after Load
    // returns.
    EXPECT_EQ(held->Progress(), 0);
    RunFrames(3);
    // The held load stops at kReady and adds nothing to the stage, while A, which was not held, is
    // already there.
    EXPECT_EQ(held->Progress(), SceneLoad::kReady);
    EXPECT_THAT(roots(), ElementsAre("InA", "Layer"));

    held->AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(held->IsDone() && Scenes::IsLoaded("A") && Scenes::IsLoaded("B"));
    Scenes::Unload("B");
    RunFrames();
    EXPECT_THAT(roots(), ElementsAre("InA", "Layer"));

    // Kept is a child of Layer, and a kept object takes its whole root along, so Layer survives.
    Object::Find("Kept")->KeepAcrossScenes();
    // Belongs to no loaded scene and is not kept, so the next load with SceneMode::Alone removes
    // it as well.
    Object::Create("Loose");
    const SceneLoadPtr overtaken = Scenes::Load("B", SceneMode::OnTop);
    overtaken->AllowActivation(false);
    // Loading alone also drops loads that are still held, so allowing B afterwards must not bring
    // it in.
    Scenes::Load("C", SceneMode::Alone);
    // An unknown name is logged and changes nothing: C, asked for just before, still loads.
    Scenes::Load("Nowhere", SceneMode::Alone);
    RunFrames();
    overtaken->AllowActivation(true);
    RunFrames();
    EXPECT_THAT(roots(), ElementsAre("Layer", "InC"));
    // A counts as unloaded even though its Layer lives on.
    EXPECT_FALSE(Scenes::IsLoaded("A"));
    EXPECT_THAT(TakeErrors(), ElementsAre("there is no scene Nowhere"));
}

}  // namespace
}  // namespace hexfront
