/*
 * Drives the scene loader with spy screens that write each call they receive into one shared
 * diary, then compares the diary, the screens alive and the loader's lists with what a run of
 * events should leave. The first fixture publishes a template for each spy, boots the game and
 * empties the diary, so its tests begin on the hub with a blank record. Opening a scene or sending
 * an event is normally followed by a few frames, because screens and pictures arrive over several.
 * The last tests use the plain game fixture to check the header, the background and the resource
 * pack by themselves.
 */
#include <gmock/gmock.h>

#include "framework/frame/BackButtonScript.h"
#include "framework/frame/BackGroundImageScript.h"
#include "framework/frame/SceneTitleScript.h"
#include "framework/screens/SceneLoader.h"
#include "framework/screens/UIResourcePack.h"
#include "outgame/quest/QuestListScript.h"
#include "story/home/HomeScript.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/Publish.h"

namespace hexfront {
namespace {

using Scene = SceneLoader::Scene;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the loader did to the spies, in order.
std::vector<std::string> s_diary;

/// A screen that writes down what the loader does to it. The hub's spy is a `HomeScript`, as the check of a
/// package set asks, but does nothing of its own.
template <class Screen>
class Spy : public Screen {
public:
    static void Describe(Fields<Spy>& /*fields*/) {}

    bool OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) override {
        Note(EnumName(type));
        // True tells the loader that the screen has dealt with the event; false leaves the loader
        // to do its own part, such as going home or back.
        return handlesEverything;
    }
    void Resume() override { Note("Resume"); }

    bool handlesEverything = false;

private:
    void Awake() override {
        // The plain entry appears only when the picture is already set, so a test that expects
        // "Shop Awake" also checks that the loader waited for the resource pack.
        Note(this->GetObject().template Get<Image>()->GetSprite() ? "Awake" : "Awake without its picture");
    }
    // The object's name comes first, as in "Shop Enter", so one list can show the order of calls
    // across several screens.
    void Note(std::string_view what) const {
        s_diary.push_back(fmt::format("{} {}", this->GetObject().Name(), what));
    }
};

using SpyScreen = Spy<SceneBaseScript>;
using SpyHome = Spy<HomeScript>;

std::vector<std::string> TakeDiary() {
    // Hands the entries over and leaves the diary empty, so each expectation covers only what
    // happened since the last take.
    return std::exchange(s_diary, {});
}

/// The real scene table and shared panels, with spies for screens. Each waits for a picture of its own.
class ScreenLoader : public GameTest {
protected:
    ScreenLoader() {
        // The screen's name and the path of the picture it waits for.
        const std::pair<const char*, const char*> spies[]{{"Home", "home"},
                                                          {"Profile", "hexgrid"},
                                                          {"Shop", "gacha_bg"},
                                                          {"UnitStatus", "mecha_bg"},
                                                          {"RougeLikeQuest", "questbackground"}};
        std::map<std::string, std::string> templates;
        for (const auto& [name, picture] : spies) {
            // The hub must offer a way on.
            const bool isHome = name == std::string_view("Home");
            // Doubled braces come out as single ones. Shop becomes {name: Shop, SpyScreen: ,
            // Image: , UIResourcePack: {list: [{image: ., path: gacha_bg}]}}, where the dot puts
            // the picture on the screen's own Image, the one that Awake looks at.
            templates[name] = fmt::format(
                "{{name: {}, {}: , Image: , UIResourcePack: {{list: [{{image: ., path: {}}}]}}{}}}", name,
                isHome ? "SpyHome" : "SpyScreen", picture,
                isHome ? ", children: [{size: 99, ExButton: {type: QuestScene}}]" : "");
        }
        // The templates name these types, so both have to be registered and the package published
        // before the boot builds the hub from them.
        ComponentType::Register<SpyScreen>("SpyScreen");
        ComponentType::Register<SpyHome>("SpyHome");
        UseOwnServerFolder();
        PublishTemplates(m_serverFolder, templates);
        Boot();
        // The boot wakes the hub, and the diary outlives each fixture; without this the first
        // expectation of a test would see older entries.
        TakeDiary();
    }

    void Open(Scene scene) {
        SceneLoader::LoadScene(scene);
        Settle();
    }

    void Send(ButtonEventType type) {
        // The spies ignore both values, so any pair would do here.
        SceneLoader::CallBack(type, 0, -1);
        Settle();
    }

    // Long enough for a spy to be built, get its picture and wake. Tests that want to catch a
    // screen halfway call the loader directly and skip this.
    void Settle() { m_driver->RunFrames(6); }

    /// The screens that exist, hidden ones too.
    static std::vector<std::string> Screens() {
        std::vector<std::string> names;
        for (const auto& screen : SceneLoader::ScreenParent()->GetAllInChildren<SceneBaseScript>())
            names.push_back(screen->GetObject().Name());
        return names;
    }

    static std::string Header() {
        const Ref<SceneTitleScript> header = SceneTitleScript::GetInstance();
        // A hidden header reads as empty, so it also differs from a header that shows a title.
        return header->IsVisible() ? header->GetObject().GetInChildren<Text>()->GetText() : "";
    }
};

TEST_F(ScreenLoader, BackRetracesTheHistoryAndHomeClearsIt) {
    // With only the hub in the history there is nowhere to go back to, and the list must keep its
    // one entry.
    SceneLoader::LoadBackScene();
    Settle();
    EXPECT_THAT(SceneLoader::SceneList, ElementsAre(Scene::Home));

    for (const Scene scene : {Scene::Profile, Scene::RougeLikeQuest, Scene::Shop}) Open(scene);
    // The history is now Home, Profile, RougeLikeQuest, Shop, and each tap takes one entry off its
    // end.
    for (const std::string previous : {"RougeLikeQuest", "Profile", "Home"}) {
        Drive("tap-event BackScene\nuntil screen " + previous);
        EXPECT_THAT(Screens(), ElementsAre(previous));
        // RougeLikeQuest has an engine scene of its own name while the other screens share "Base",
        // so stepping back into it and out again must change the engine scene too.
        EXPECT_EQ(Scenes::Current(), previous == "RougeLikeQuest" ? previous : "Base");
    }
    EXPECT_THAT(SceneLoader::SceneList, ElementsAre(Scene::Home));
    EXPECT_FALSE(BackButtonScript::GetInstance()->IsVisible());

    // From two screens deep, going home must cut the list down to one entry rather than add a
    // second Home.
    Open(Scene::Profile);
    Open(Scene::Shop);
    Drive("tap-event HomeScene\nuntil screen Home");
    EXPECT_THAT(SceneLoader::SceneList, ElementsAre(Scene::Home));
}

TEST_F(ScreenLoader, HomeAndBackFallToTheLoaderOnlyWhenAScreenLeavesThem) {
    // No frames run between this and the next event, so the home request arrives while the shop is
    // still being built. It is dropped: the shop wakes, sees no event, and no Home follows.
    SceneLoader::LoadScene(Scene::Shop);
    Send(ButtonEventType::HomeScene);
    EXPECT_THAT(TakeDiary(), ElementsAre("Shop Awake"));

    const Ref<SpyScreen> shop = Object::FindComponent<SpyScreen>();
    // While the spy claims the events, neither home nor back may make the loader change the screen
    // or log a cancel.
    shop->handlesEverything = true;
    Send(ButtonEventType::HomeScene);
    Send(ButtonEventType::BackScene);
    shop->handlesEverything = false;
    // Enter is left unhandled on purpose: the loader has no step of its own for it, so the shop
    // stays open and nothing more is noted.
    Send(ButtonEventType::Enter);
    EXPECT_THAT(TakeDiary(), ElementsAre("Shop HomeScene", "Shop BackScene", "Shop Enter"));
    EXPECT_EQ(std::ranges::count(m_log, "PlayerCancel"), 0);

    // Now the spy declines, so the loader goes home itself; the single "PlayerCancel" entry
    // belongs to this step.
    Send(ButtonEventType::HomeScene);
    EXPECT_THAT(TakeDiary(), ElementsAre("Shop HomeScene", "Home Awake"));
    EXPECT_EQ(std::ranges::count(m_log, "PlayerCancel"), 1);
}

TEST_F(ScreenLoader, ASubScreenTakesTheEventsAndTheHeaderUntilItCloses) {
    Open(Scene::Profile);
    const std::string mainHeader = Header();
    TakeDiary();

    // The same sub screen is opened by a plain call and by a coroutine. The coroutine runs on the
    // Profile spy, the only SpyScreen alive at that moment, and both ways must behave alike.
    const std::function<void()> openers[]{
        [] { SceneLoader::LoadSceneAddtive(Scene::UnitStatus); },
        [] { Object::FindComponent<SpyScreen>()->Run(SceneLoader::LoadSceneAddtiveCor(Scene::UnitStatus)); },
    };
    for (const auto& open : openers) {
        open();
        Settle();
        EXPECT_THAT(Screens(), ElementsAre("Profile", "UnitStatus"));
        EXPECT_NE(Header(), mainHeader);

        // Back goes to the sub screen first. Its spy declines, so the loader closes it and resumes
        // Profile, and the Enter that follows must reach Profile again.
        Send(ButtonEventType::BackScene);
        Send(ButtonEventType::Enter);
        EXPECT_THAT(TakeDiary(), ElementsAre("UnitStatus Awake", "UnitStatus BackScene", "Profile Resume",
                                             "Profile Enter"));
        EXPECT_THAT(Screens(), ElementsAre("Profile"));
        EXPECT_EQ(Header(), mainHeader);

        // A change of screen closes it too, and leaves nothing for the next round to trip over.
        open();
        Settle();
        // Profile is already the current scene, yet loading it builds a new one, hence "Profile
        // Awake" where closing the sub screen alone gave "Profile Resume".
        Open(Scene::Profile);
        EXPECT_THAT(TakeDiary(), ElementsAre("UnitStatus Awake", "Profile Awake"));
        EXPECT_THAT(Screens(), ElementsAre("Profile"));
        EXPECT_THAT(SceneLoader::SubSceneList, IsEmpty());
    }
}

TEST_F(ScreenLoader, AnOvertakenBuildLeavesOneScreen) {
    // Each beginning is left unfinished, so that the hub's load overtakes it at a different stage:
    // a main screen, a sub screen, a screen with its own engine scene, and one that only lacks its
    // picture.
    const std::function<void()> beginnings[]{
        [] { SceneLoader::LoadScene(Scene::Profile); },
        [] { SceneLoader::LoadSceneAddtive(Scene::UnitStatus); },
        [] { SceneLoader::LoadScene(Scene::RougeLikeQuest); },
        // This one is built already, and waits for its picture.
        [this] {
            SceneLoader::LoadScene(Scene::Shop);
            // Stops as soon as the object exists. Running on to Awake would add a "Shop Awake"
            // entry and miss the stage meant here.
            m_driver->RunUntil([] { return Screens() == std::vector<std::string>{"Shop"}; });
        },
    };
    for (const auto& begin : beginnings) {
        begin();
        Open(Scene::Home);
        // Shows that events reach the hub and not the overtaken screen, which must neither wake
        // nor hear anything.
        Send(ButtonEventType::Enter);
        EXPECT_THAT(TakeDiary(), ElementsAre("Home Awake", "Home Enter"));
        EXPECT_THAT(Screens(), ElementsAre("Home"));
        EXPECT_EQ(Scenes::Current(), "Base");
        // A picture that belongs to the overtaken screen may not replace the hub's background
        // either.
        EXPECT_EQ(BackGroundImageScript::GetInstance()->GetCurrentSprite()->Name(), "home");
    }
}

TEST_F(ScreenLoader, OnlyTheTwoQuestListsChooseTheQuestGroups) {
    const struct {
        Scene scene;
        QuestType type;
        std::vector<int> groups;
    } cases[]{
        {Scene::ResourceQuest, QuestType::Resource, {5, 6, 7}},
        {Scene::QuestList, QuestType::Normal, {0, 1, 2, 3, 4}},
        {Scene::EventQuestList, QuestType::Event, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.scene));
        // What the event screen sets before it opens its list.
        QuestListScript::SetQuests(QuestType::Event, {9}, EventQuestRow{});
        SceneLoader::LoadScene(c.scene);
        // Checked without running a frame: the groups have to be set inside LoadScene itself,
        // before the list screen is built.
        EXPECT_EQ(QuestListScript::questType, c.type);
        EXPECT_EQ(QuestListScript::QUEST_LIST, c.groups);
        EXPECT_EQ(QuestListScript::Event.has_value(), c.type == QuestType::Event);
        Open(Scene::Home);
    }
}

using ScreenFrame = GameTest;

TEST_F(ScreenFrame, TheHeaderTurnsOnceHoweverOftenItIsSetAndStartsOverAfterHiding) {
    Boot();
    const Ref<SceneTitleScript> header = SceneTitleScript::GetInstance();
    const Ref<Object> ring = header->GetObject().FindDescendant("Ring");
    const auto degreesTurned = [ring] {
        // The first column of the matrix is the ring's x axis in the world, so its angle is the
        // ring's turn; clockwise is negative.
        const Vec3 axis = ring->LocalToWorld().x;
        return glm::degrees(std::atan2(axis.y, axis.x));
    };

    header->SetText("none");
    EXPECT_FALSE(header->IsVisible());
    // Three waits of one second turn the ring by -60 degrees, 20 a second. If each new text
    // started another turn, it would go faster. "none" leaves the earlier text on show.
    for (const char* text : {"first", "second", "none"}) {
        header->SetText(text);
        Drive("wait 1");
    }
    EXPECT_TRUE(drive::IsTextVisible("second"));
    EXPECT_NEAR(degreesTurned(), -60, 1);

    header->Hide();
    EXPECT_FALSE(drive::IsTextVisible("second"));
    // Showing again starts from zero: one second gives -20, where going on from before would give
    // -80.
    header->Show();
    Drive("wait 1");
    EXPECT_TRUE(drive::IsTextVisible("second"));
    EXPECT_NEAR(degreesTurned(), -20, 1);
}

TEST_F(ScreenFrame, TheBackgroundKeepsThePictureAskedForLastAndNoneHidesIt) {
    Boot();
    const Ref<BackGroundImageScript> back = BackGroundImageScript::GetInstance();
    const Ref<Image> image = back->GetObject().Get<Image>();
    ASSERT_EQ(back->GetCurrentSprite()->Name(), "title");

    // The gacha picture has never been loaded, so it comes after the title's, and must not replace it.
    back->SetSpriteAsync(BackGroundType::Gacha);
    back->SetSpriteAsync(BackGroundType::Title);
    Drive("wait 0.5");
    EXPECT_EQ(back->GetCurrentSprite()->Name(), "title");

    back->SetSpriteAsync(BackGroundType::Home);
    // The later request wins although Home may still be loading; None switches the Image off
    // instead of changing its sprite.
    back->SetSpriteAsync(BackGroundType::None);
    Drive("wait 0.5");
    EXPECT_FALSE(image->IsEnabled());

    // An unknown name still counts as a request: the Image comes back on, but without a sprite.
    back->SetSpriteAsync("nowhere");
    Drive("wait 0.5");
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_FALSE(back->GetCurrentSprite());
}

TEST_F(ScreenFrame, AResourcePackGivesEachWidgetWhatItCanAndLeavesTheRest) {
    Boot();
    // An index into the pack's lists goes before a path, so FromAtlas gets parts_maus_icon and not
    // hexgrid. Index 1 names a sprite that does not exist, so FromPath falls back to its path.
    // Kept finds nothing by either of its entries and keeps its logo, and the empty entry names no
    // widget.
    const Ref<Object> root = Template("Packed", Yaml(R"(
        UIResourcePack:
          isStartLoad: true
          spriteList: [parts_maus_icon, nowhere]
          fontList: [BIZUDPGothic-Regular]
          list:
            - {image: FromAtlas, index: 0, path: hexgrid}
            - {image: FromPath, index: 1, path: hexgrid}
            - {image: Kept, index: 1}
            - {image: Kept, index: 7, path: nothing}
            - {}
            - {text: Given, index: 0}
            - {text: Plain, index: -1}
        children:
          - {name: FromAtlas, Image: }
          - {name: FromPath, Image: }
          - {name: Kept, Image: {sprite: logo}}
          - {name: Given, Text: }
          - {name: Plain, Text: })"))
                                 .Instantiate();
    const auto sprite = [root](const char* name) {
        return root->FindDescendant(name)->Get<Image>()->GetSprite();
    };

    // The pack loads over several frames, and the widgets may be read only once it reports ready.
    m_driver->RunUntil([root] { return root->Get<UIResourcePack>()->IsReady(); });
    EXPECT_EQ(sprite("FromAtlas")->Name(), "parts_maus_icon");
    EXPECT_EQ(sprite("FromPath")->Name(), "hexgrid");
    EXPECT_EQ(sprite("Kept")->Name(), "logo");
    EXPECT_THAT(TakeErrors(), ElementsAre("nowhere", "Error!"));
}

}  // namespace
}  // namespace hexfront
