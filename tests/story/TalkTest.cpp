/*
 * Runs talk scripts, written as comma-separated lines, and checks their parsing, their timing and
 * their effect on pictures, sound, camera, saved flags and battle. Most tests hand lines to Play,
 * PlayToEnd or PlayAndHold and then inspect the parts of the talk object. PlayAndHold parks a
 * script on a trigger so that the stage can be examined, and its next call releases that script
 * first. The last test plays the real story scripts in a battle.
 */
#include <gmock/gmock.h>

#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "framework/dialogs/WindowManager.h"
#include "pack/Files.h"
#include "player/ConnectionManager.h"
#include "story/talk/CSVTalkScript.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kFirstChapterTalk = 10;

class TalkTest : public GameTest {
protected:
    /// On a quiet screen, with the two starting units owned.
    void SetUp() override {
        Boot("ItemList");
        // These two are the units that GoBattle later puts into platoon 1.
        Service().AddUnit(1);
        Service().AddUnit(14);
    }

    static CSVTalkScript& Talk() { return *CSVTalkScript::GetInstance(); }
    static ConnectionManager& Service() { return *ConnectionManager::GetInstance(); }
    // Searches beneath the talk object only. The name must exist there, as the result is
    // dereferenced.
    static Object& Part(const char* name) { return *Talk().GetObject().FindDescendant(name); }
    static std::string TextOf(const char* name) { return Part(name).Get<Text>()->GetText(); }
    static bool Shows(const char* name) { return Part(name).Get<Image>()->IsRunning(); }
    // Alpha of the overlay: 0 leaves the screen clear and 1 is black.
    static float Darkness() { return Part("TalkOverlay").Get<Image>()->GetColor().a; }

    /// Runs the lines up to the first that waits.
    void Play(const std::string& lines) {
        Talk().Play("test", "Wait,0\n" + lines);
        m_driver->RunFrames();
    }

    void PlayToEnd(const std::string& lines) {
        Play(lines);
        Drive("talk");
        EXPECT_TRUE(Talk().IsEnd()) << lines;
    }

    /// Leaves the stage as the lines have set it.
    void PlayAndHold(const std::string& lines) {
        // Releases the script that an earlier call left waiting and lets it finish before the new
        // one starts.
        Talk().CallTrigger("Go");
        Drive("talk");
        // InitEnd has to follow the trigger line, because a WaitTrigger at the very end of a
        // script does not wait.
        Play(lines + "\nWaitTrigger,Go\nInitEnd");
        Drive("talk");
    }

    void Tap() { m_driver->TapAt({800, 450}); }
};

TEST(TalkFormat, EndsAtAnEmptyLineAndKeepsCarriageReturnsOnlyInTexts) {
    const TalkScript script =
        ParseTalkScript("Set,1,maus\r\n\r\ntalk,0,x\nSE,pop\r\nWait, 1.5\r,extra\n\nWait,1\n");
    ASSERT_EQ(script.commands.size(), 3U);
    EXPECT_EQ(script.commands[0].fields[1].text, "maus\r");
    EXPECT_EQ(script.commands[1].fields[0].text, "pop");
    EXPECT_EQ(script.commands[2].fields[0].decimal, 1.5F);
    EXPECT_EQ(script.commands[2].line, 5);
    EXPECT_THAT(script.ignoredLines, ElementsAre(2, 3, 7));
}

TEST_F(TalkTest, ALineIsTypedAndTakesOneTapToFinishAndOneToGoOn) {
    Play("Set,3,maus\nTalk,3,あいうえお<br>かきくけこ\nTalk,4,つぎ");
    m_driver->RunFrames(2);
    EXPECT_EQ(TextOf("TalkName"), "Maus");
    EXPECT_EQ(TextOf("TalkText"), "あい");
    EXPECT_FALSE(drive::PointOfObject("Back"));

    // The first tap completes the half-typed line, and the second moves on.
    Tap();
    EXPECT_EQ(TextOf("TalkText"), "あいうえお\nかきくけこ");
    Tap();
    Drive("wait 0.2");
    EXPECT_EQ(TextOf("TalkText"), "つぎ");
    // No Set was given for slot 4, so the name is blank and Maus does not linger.
    EXPECT_EQ(TextOf("TalkName"), "");

    Drive("key LeftShift");
    EXPECT_TRUE(Talk().IsEnd());
    EXPECT_TRUE(drive::PointOfObject("Back"));
}

TEST_F(TalkTest, TimedWordsTakeTheirTime) {
    const struct {
        const char* line;
        int frames;
    } cases[]{
        {"Wait,0.5", 15},
        {"Anim,0", 11},
        {"AnimExit,1", 11},
        {"Anim,2", 11},
        {"TransitionOut,0.49", 14},
        {"TransitionIn,0.49", 14},
        {"TransitionIn,0", 0},
        {"Shake,9,0.49", 15},
        {"MoveStill,1,1,0.49", 14},
        {"MoveStill,1,1,0", 0},
        {"InitEnd\nStandUp\nSit\nSetPosX\nDown\nNoSuchWord", 0},
    };
    for (const auto& c : cases) {
        Play(c.line);
        int frames = 0;
        // Counts only the frames after those that Play has run, so a script that is already over
        // gives 0.
        for (; !Talk().IsEnd(); ++frames) m_driver->RunFrames();
        EXPECT_EQ(frames, c.frames) << c.line;
    }
}

TEST_F(TalkTest, PicturesStillsAndTheOverlayFollowTheScript) {
    PlayAndHold(
        "Set,0,chito\nStandImage,0,1\nAnim,1\nStill,still_camp\nMoveStill,0.5,-1,0.2\nShake,50,0."
        "2\nBlackOut");
    EXPECT_THAT(Part("TalkPicture1").Get<Image>()->GetSprite()->Name(), HasSubstr("chito_standimage"));
    EXPECT_NEAR((Part("TalkPicture1").LocalRotation() * Vec3(1, 0, 0)).x, 1, 1e-4);
    EXPECT_FALSE(Shows("TalkPicture0"));
    EXPECT_EQ(Part("TalkStill").Size(), Vec2(2000, 1200));
    // MoveStill's 0.5 and -1 come out as 0.5 x 800 and -1 x 450. Shake runs afterwards, so the
    // exact match also shows that it leaves no offset behind.
    EXPECT_EQ(Part("TalkStill").AnchoredPosition(), Vec2(400, -450));
    EXPECT_EQ(Darkness(), 1);

    PlayAndHold(
        "Set,0,chito\nStandImage,0,1\nAnimExit,1\nStill,still_camp\nStill,\nTransitionIn,0.2\nLockUI");
    // AnimExit takes the picture away, and a Still without a name takes the still away.
    EXPECT_FALSE(Shows("TalkPicture1") || Shows("TalkStill"));
    EXPECT_EQ(Darkness(), 0);
    EXPECT_TRUE(Shows("TalkBlocker"));

    PlayAndHold("Talk,0,あ\nUnLockUI");
    EXPECT_TRUE(Part("TalkSerif").IsShown() && !Shows("TalkBlocker"));
    PlayAndHold("Talk,0,あ\nHideMessage");
    EXPECT_FALSE(Part("TalkSerif").IsShown() || Shows("TalkBlocker"));
}

TEST_F(TalkTest, WordsReachTheSceneTheSoundAndTheSave) {
    const Ref<Object> player = Object::Create("player");
    player->SetWorldPosition({7, 1, 0});
    const Object& camera = Camera::Main()->GetObject();
    const Ref<AudioSource> music = Object::Find("BgmManager")->Get<AudioSource>();

    PlayToEnd(
        "Look,player,left\nLook,player,up\nSetCameraPosX,player\nBGM,lastwar\nSE,pop\nScenarioFlag,Tutorial_"
        "3\nWait,1");
    // Looking left mirrors x, and the later "up" leaves that as it is.
    EXPECT_EQ(player->LocalScale(), Vec3(-1, 1, 0));
    // Only x is taken from the player; its height of 1 does not reach the camera.
    EXPECT_EQ(camera.WorldPosition(), Vec3(7, 0, -10));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(Talk().IsChecked(ScenarioFlag::Tutorial_3));

    PlayToEnd("SetCameraPosX,-2.5\nBGMStop\nTutorialEnd");
    EXPECT_EQ(camera.WorldPosition().x, -2.5F);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(Talk().IsSceneChange());
    Drive("until text チュートリアルはここまでです");

    PlayToEnd("GoScene,EditPlatoon,");
    EXPECT_TRUE(Talk().IsSceneChange());
    Drive("until screen EditPlatoon");
    // A screen name that leads nowhere falls back to Home.
    for (const std::string screen : {"None", "Nowhere"}) {
        PlayToEnd("GoScene," + screen + ",");
        Drive("until screen Home");
    }
}

TEST_F(TalkTest, TheHighlightLeavesOnlyItsTargetInReachUntilTheScreenChanges) {
    PlayAndHold("BlockWindow,HomeButton\nHideBlockWindow");
    EXPECT_TRUE(drive::PointOfObject("Back"));
    PlayAndHold("BlockWindow,HomeButton");
    const Rect frame = UiSystem::ScreenRect(*Object::Find("Highlight"));
    const Rect target = UiSystem::ScreenRect(*Object::Find("HomeButton"));
    // Adds the distances between matching corners, so the sum is near 0 only if the frame lies
    // exactly on its target.
    EXPECT_NEAR(glm::distance(frame.min, target.min) + glm::distance(frame.max, target.max), 0, 0.01);
    WindowManager::GetInstance()->AddNoticeWindow("通信エラー");
    Drive("tap-text 閉じる\nwait 1");
    // The highlight must outlast a dialog opened and closed over it, with HomeButton still the one
    // thing in reach.
    ASSERT_EQ(drive::ReachableButtons().size(), 1U);
    Drive("tap HomeButton");
    EXPECT_FALSE(Object::Find("Highlight"));
}

TEST_F(TalkTest, WordsSteerABattle) {
    Service().DebugEventFlagOn();
    PlayToEnd("GoBattle,1,,");
    EXPECT_EQ(Service().PlatoonGet(1).ids, PlatoonData::Of({1, 14}));
    Drive("until screen Battle");
    const Ref<BoardGameManager> battle = BoardGameManager::GetInstance();

    PlayAndHold("Lock\nTutorialBattle");
    EXPECT_EQ(BoardGameManager::TimeScale(), 0);
    EXPECT_TRUE(battle->IsTutorialMode());

    PlayAndHold("AutoOff\nHideUnit,1\nHideUnit,14\nAddUnit,14\nUnLock");
    Drive("until text AUTO\nwait 8");
    EXPECT_EQ(BoardGameManager::TimeScale(), 1);
    EXPECT_FALSE(battle->IsGameMode());
    // Both units are hidden and 14 is added again, which leaves one ally.
    EXPECT_EQ(BoardUnitManager::GetInstance()->GetAllyList().size(), 1U);
}

TEST_F(TalkTest, ALineThatCannotRunIsReportedAndSkipped) {
    for (const std::string line :
         {"Talk,10,x", "Set,-1,maus", "Talk,0", "StandImage,0,2", "Wait,soon", "Anim,1.5", "GoBattle,1",
          "Still,nothing", "Look,nobody,left", "SetCameraPosX,player", "BlockWindow,nobody", "Lock", "UnLock",
          "AddUnit,1", "HideUnit,1", "TutorialBattle", "AutoOff"}) {
        // Starts from black so that the closing TransitionIn proves something: had the bad line
        // stopped the script, the darkness would still be 1.
        Talk().BlackOut();
        PlayToEnd(line + "\nTransitionIn,0");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("test.csv:2: "))) << line;
        EXPECT_EQ(Darkness(), 0) << line;
    }
}

TEST_F(TalkTest, OnlyTheAwaitedTriggerReleasesAScript) {
    // A line that is passed over still waits for the trigger; the end of the script does not.
    const struct {
        const char* tail;
        bool waits;
    } cases[]{
        {"\nInitEnd", true}, {"\nNoSuchWord", true}, {"\r\n\r\n", true}, {"\n\nInitEnd", false}, {"", false},
    };
    for (const auto& [tail, waits] : cases) {
        // Called too early on purpose: a trigger fired before the script waits for it must not be
        // remembered.
        Talk().CallTrigger("GachaCheck");
        Play(std::string("WaitTrigger,GachaCheck") + tail);
        Talk().CallTrigger("SceneHome");
        Drive("wait 1");
        EXPECT_EQ(Talk().IsEnd(), !waits) << tail;
        Talk().CallTrigger("GachaCheck");
        m_driver->RunFrames();
        EXPECT_TRUE(Talk().IsEnd()) << tail;
    }
}

TEST_F(TalkTest, AScriptIsMarkedWhenItEndsAndNotWhenAnotherStopsIt) {
    EXPECT_FALSE(Talk().Check(-1) || Talk().Check(ScenarioFlag::None));
    EXPECT_TRUE(Talk().Check(kFirstChapterTalk));
    Drive("until object TalkSerif");
    // Starting this talk cuts off the first one, which therefore must not count as heard.
    EXPECT_TRUE(Talk().Check(ScenarioFlag::Shop_First));
    Drive("talk");
    EXPECT_FALSE(Talk().IsChecked(kFirstChapterTalk));
    EXPECT_FALSE(Talk().Check(0));
}

TEST_F(TalkTest, AScriptThatFailsToLoadLetsGoOfTheScreen) {
    constexpr int kNoSuchTalk = 400;
    bool hasBegun = false;
    // The callback has to come even when the load fails, or whoever waits for the talk to begin
    // would be stuck.
    Talk().Run(Talk().CheckCor(kNoSuchTalk, {&Talk(), [&hasBegun] { hasBegun = true; }}));
    Drive("talk");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Text None")));
    EXPECT_TRUE(hasBegun);
    EXPECT_EQ(Darkness(), 0);
    EXPECT_TRUE(drive::PointOfObject("Back"));
}

// The tutorial's scripts need their screens, and are played by its route.
TEST_F(TalkTest, EveryStoryScenePlaysToItsEndFitsThePanelAndLeavesTheGameFree) {
    Service().DebugEventFlagOn();
    // The scripts are played inside a battle because some of their words need one.
    CSVTalkScript::GoBattle(1);
    Drive("until screen Battle");
    for (const auto& file : pack::ListFiles(std::filesystem::path(HEXFRONT_SOURCE_DIR) / "content/scripts")) {
        const std::string name = file.stem();
        if (name.starts_with("Tutorial_")) continue;
        // These scripts are started with the battle locked. The time scale must be 1 afterwards,
        // so they have to unlock it themselves.
        if (name.ends_with("_Open")) BoardGameManager::GetInstance()->Lock();
        Talk().Run(Talk().Begin(name));
        m_driver->RunUntil([&] {
            // Taps only when the script asks for it. The overflow check runs on each pass, so it
            // sees a text while it is typed as well as when it is complete.
            if (Talk().IsWaitingForTap()) Tap();
            EXPECT_FALSE(Part("TalkText").Get<Text>()->Overflows()) << TextOf("TalkText");
            return !Talk().IsBusy();
        });
        EXPECT_EQ(Darkness(), 0) << name;
        EXPECT_EQ(BoardGameManager::TimeScale(), 1) << name;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace hexfront
