/*
 * Plays battles from the sortie to the result by scripted taps, and checks what each phase leaves
 * behind: rewards and fuel, music, pace, dialogs, talks and the way back to the quest list. Most
 * tests call Sortie, wait for the placement or the fight, and go on with Drive scripts of one
 * command per line. Some reach into the battle between the taps, to fell units or to report an
 * ending twice, at moments that taps alone would hardly meet.
 */
#include "BattleTest.h"
#include "assets/StreamingAssetManager.h"
#include "battle/result/ResultViewScript.h"
#include "data/LocalDBAccesser.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/LineBreaks.h"
#include "framework/sound/BgmManager.h"
#include "player/QuestDataReceiver.h"
#include "story/talk/CSVTalkScript.h"

namespace hexfront {
namespace {

class BattleFlow : public BattleTest {
protected:
    // This script and the next end in a line break, so that a caller can append another command
    // directly.
    static constexpr const char* kReset = "tap ResetButton\ntap r\n";
    // ConcedeButton and ConceedButton are two objects: the first brings up the question, the
    // second confirms it.
    static constexpr const char* kRetreat = "tap OptionButton\ntap ConcedeButton\ntap ConceedButton\n";

    // Answers the names in the order of the unit's skills, so comparing them with the picks checks
    // their order too. Skills that belong to no card are passed over.
    static std::vector<std::string> CardsOf(Unit ally) {
        std::vector<std::string> names;
        for (const EffectSkill& skill : ally->GetStatus().EffectSkillList) {
            for (const RougeLikeCardRow& card : LocalDBAccesser::GetInstance()->GetRougeLikeCardList()) {
                if (card.id == skill.SkillId) names.push_back(card.CardName);
            }
        }
        return names;
    }

    // The object has to exist and carry a Button.
    static bool CanPress(std::string_view name) {
        return Object::Find(name)->Get<Button>()->IsInteractable();
    }
};

TEST_F(BattleFlow, TheShortcutOpensASoundBattleAndKeepsTheFrameRate) {
    LogIn();
    Service().GetSystemSaveData().FrameRate = 60;
    Service().SaveSystemData();
    // With an empty platoon in the save, the shortcut has to bring units of its own to reach the
    // victory below.
    Service().PlatoonSet({});
    Drive("wait 1");

    Boot("Battle");
    Drive("tap AutoButton\nuntil text VICTORY");
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(BattleFlow, AWinByHandPaysOnceAndReturnsToTheList) {
    Sortie(kOneWave, kStarters, 5);
    AwaitPlacement();
    // Nobody stands on the board yet, and an empty board must not start a fight.
    EXPECT_FALSE(CanPress("EnterButton"));
    const int fuel = Service().LoadItemValue(item::kFuel);
    const int experience = Service().LoadUnit(1)->exp;

    DragUnit(Bench(0), {4, 3});
    DragUnit(Bench(1), {5, 3});
    Drive("tap EnterButton\nuntil text VICTORY\nuntil text はじまりの草原\nuntil text 初回");
    EXPECT_TRUE(Service().GetQuestFlag(kOneWave));
    EXPECT_GT(Service().LoadUnit(1)->exp, experience);
    // The win costs exactly one share for each of the two starters, units 1 and 14. Settling twice
    // would take the sum twice.
    EXPECT_EQ(Service().LoadItemValue(item::kFuel), fuel - Service().LoadUnit(1)->GetUnitParam()->FuelCost -
                                                        Service().LoadUnit(14)->GetUnitParam()->FuelCost);

    Drive("tap ResultBackButton\nuntil screen QuestList");
    EXPECT_FALSE(BoardGameManager::GetInstance());
    // A new start reads the flag from the saved data, so it was stored and not just held in
    // memory.
    Boot("ItemList");
    EXPECT_TRUE(Service().GetQuestFlag(kOneWave));
}

TEST_F(BattleFlow, TheLeaderSpeaksOfTheOutcomeAndTheResultTakesNoSecondOne) {
    const struct {
        const char* ending;
        const char* key;
        const char* shown;
        const char* hidden;
    } outcomes[]{
        {kRetreat, "defeat", "RETREAT", "VICTORY"},
        {"tap AutoButton\ntap SpeedButton\n", "victory", "VICTORY", "RETREAT"},
    };
    TalkLines lines;
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(outcome.key);
        Sortie(kOneWave, kStarters, 5);
        AwaitPlacement();
        lines.clear();
        // The lambda captures nothing, because its object is gone at the end of this statement
        // while the task may still wait. Parameters live on in the coroutine's own frame, and
        // lines outlives the wait below.
        Service().Run([](TalkLines* out, std::string leader) -> Task {
            Answer<TalkLines> answer;
            StreamingAssetManager::GetInstance()->LoadTalkText(leader, answer);
            *out = co_await answer;
        }(&lines, Service().LoadUnit(1)->GetUnitParam()->DataName));
        Drive("wait 0.2");
        // Guards the calls of at() and front() below, which need the key and at least one line.
        ASSERT_TRUE(lines.contains(outcome.key) && !lines.at(outcome.key).empty());
        m_log.clear();
        Drive(std::string(outcome.ending) + "until text " + outcome.shown + "\nwait 1");
        const Ref<Object> view = Object::Find("ResultView");
        const auto said = [&view] {
            return view->FindDescendant("Speech")->GetInChildren<Text>()->GetText();
        };
        // Only the start is compared, and the expected line gets its breaks from WithLineBreaks
        // first, since the speech shows it broken.
        EXPECT_TRUE(said().starts_with(WithLineBreaks(lines.at(outcome.key).front()))) << said();

        // Reports an outcome again while the result is already up. Neither the count of results,
        // the title nor the speech may change. The string_view makes the comparison one of
        // characters, where two plain pointers would compare addresses.
        view->GetInChildren<ResultViewScript>()->SetData({}, outcome.key == std::string_view("defeat"));
        Drive("wait 0.5");
        EXPECT_EQ(Results(), 1);
        EXPECT_TRUE(drive::IsTextVisible(outcome.shown));
        EXPECT_FALSE(drive::IsTextVisible(outcome.hidden));
        EXPECT_TRUE(said().starts_with(WithLineBreaks(lines.at(outcome.key).front())));
        Drive("tap ResultBackButton\nuntil screen QuestList");
    }
}

TEST_F(BattleFlow, AutoAtDoubleSpeedWinsSeveralWavesAndABossToItsOwnMusic) {
    const auto music = [] { return BgmManager::GetInstance()->GetObject().Get<AudioSource>(); };
    Sortie(kBossAfterAWave, kFullPlatoon, 20);
    Drive("tap AutoButton\ntap SpeedButton\nuntil text WAVE 1\nwait 1");
    // Auto was pressed before the wave was announced, and must not skip the placement.
    EXPECT_FALSE(Battle().IsGameMode()) << "auto waits for the placement";
    ASSERT_TRUE(music()->Clip());
    EXPECT_EQ(music()->Clip()->Name(), "donthero") << "the quest asks for a boss's music";
    EXPECT_TRUE(music()->IsLooping());
    AwaitFight();
    EXPECT_EQ(BoardGameManager::TimeScale(), 2);
    EXPECT_EQ(BoardGameUnitScript::GetAllyList(Roster().GetAllyList().front()).size(), 6U);

    Drive("until text WAVE 2\nwait 1");
    ASSERT_EQ(Enemies().size(), 3U);
    EXPECT_TRUE(Enemies().front()->GetStatus().IsBoss());
    Drive("until text VICTORY\nwait 0.5");
    EXPECT_EQ(Results(), 1);
    // There are two paces. BoardGameManager::TimeScale() is that of the units, 2 at double speed
    // and 0 behind a dialog, while Time::Scale() is the engine's, which slow motion lowers and
    // which has to be back at 1 here.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(music()->Clip()->Name(), "victory");
    EXPECT_FALSE(music()->IsLooping());
    EXPECT_EQ(music()->Pitch(), 1.5F);
}

TEST_F(BattleFlow, AfterALossAResetRestoresTheWaveAndTheSkillButtons) {
    Sortie(kLastQuest, kStarters);
    AwaitPlacement();
    const std::vector<UnitStatus> before = Roster().Export();
    // Only one starter goes into the last quest, which is too strong for it, so the loss comes by
    // itself.
    m_driver->Drag(PointOf(Bench(0)), PointOf(Map().GetRandomFreeNode(false)));
    Drive("tap EnterButton\nuntil object DefeatHint\nwait 0.1");
    // The first button belongs to the unit that fell. The second belongs to one still on the bench
    // and stays usable.
    EXPECT_FALSE(CanPress("MainSkill0"));
    EXPECT_TRUE(CanPress("MainSkill1"));

    Drive(kReset);
    AwaitPlacement();
    const std::vector<UnitStatus> after = Roster().Export();
    // Compares id, cell and life in order, and leaves the other fields free to differ. A different
    // number of units also makes it false.
    EXPECT_TRUE(std::ranges::equal(before, after, [](const UnitStatus& a, const UnitStatus& b) {
        return a.id == b.id && a.pos == b.pos && a.Vital == b.Vital;
    }));
    EXPECT_FALSE(IsShown("DefeatHint"));
    EXPECT_FALSE(CanPress("EnterButton")) << "everyone is back on the bench";

    m_driver->Drag(PointOf(Bench(0)), PointOf(Map().GetRandomFreeNode(false)));
    Drive("tap MainSkill0");
    // The effect on the unit proves that the button, dead after the loss, works again.
    EXPECT_FALSE(Roster().GetAllyList().front()->GetStatus().statusEffectList.empty());
}

TEST_F(BattleFlow, AutoRestartsALostWaveUnlessItIsSwitchedOff) {
    Sortie(kLastQuest, kStarters);
    Drive("tap AutoButton\nuntil text 3秒後\nuntil text 1秒後");
    // Allies on the board again mean that the first countdown ran out and auto placed them anew.
    m_driver->RunUntil([] { return !Roster().GetAllyList().empty(); });
    // The second countdown is stopped with 2 seconds left, so a wait of 6 would show a restart
    // that still came.
    Drive("until text 2秒後\ntap AutoButton\nwait 6");
    EXPECT_TRUE(Roster().GetAllyList().empty());
    EXPECT_FALSE(IsShown("AutoRestart"));
    EXPECT_TRUE(IsShown("DefeatHint"));
}

TEST_F(BattleFlow, BothSidesFallingTogetherIsALoss) {
    Sortie(kOneWave, kStarters);
    Drive("tap AutoButton");
    AwaitFight();
    // The list holds both sides, so one call fells the last ally and the last enemy. The restart
    // offered below is what follows a loss.
    Defeat(Roster().m_list);
    Drive("wait 0.2");
    EXPECT_TRUE(IsShown("AutoRestart"));
}

TEST_F(BattleFlow, AResetCancelsTheCountdownToTheFight) {
    Sortie(kOneWave, kStarters);
    AwaitPlacement();
    DragUnit(Bench(0), {4, 3});
    Drive(std::string("tap EnterButton\n") + kReset);
    // Looks after each frame, as a fight that began and ended in between would escape a single
    // look at the end.
    for (int frame = 0; frame < 120; ++frame) {
        m_driver->RunFrames();
        ASSERT_FALSE(Battle().IsGameMode());
    }
    EXPECT_TRUE(IsShown("PlacementHint"));
}

TEST_F(BattleFlow, DialogsPauseTheUnitsAndKeepTheSpeedAndTheVolume) {
    Sortie(kOneWave, kStarters);
    AwaitPlacement();
    // The double speed chosen before the dialog has to come back after it, rather than the normal
    // pace of 1.
    Drive("tap SpeedButton\ntap ResetButton");
    EXPECT_EQ(BoardGameManager::TimeScale(), 0);
    Drive("tap l");
    EXPECT_EQ(BoardGameManager::TimeScale(), 2);

    // The option dialog opens while the reset is still running, so the end of the reset must not
    // lift the pause that the dialog holds.
    Drive(std::string(kReset) + "tap OptionButton\nwait 2");
    EXPECT_EQ(BoardGameManager::TimeScale(), 0) << "the reset has ended behind the dialog";
    Drive("tap BgmSlider\ntap CancelButton");
    EXPECT_EQ(BoardGameManager::TimeScale(), 2);
    // The tap lands near the middle of the slider, which makes about 50. The tolerance of 1 allows
    // for where exactly it hits.
    EXPECT_NEAR(Service().GetSystemSaveData().Bgm, 50, 1);
}

TEST_F(BattleFlow, ARetreatEndsWhateverPhaseIsRunning) {
    // The waits let the same automatic battle run for different times before the retreat, from
    // none at all to 5.5 seconds.
    for (const float seconds : {0.F, 2.F, 4.3F, 5.5F}) {
        Sortie(kOneWave, kStarters);
        const int fuel = Service().LoadItemValue(item::kFuel);
        m_log.clear();
        Drive("tap AutoButton");
        m_driver->Wait(seconds);
        Drive(std::string(kRetreat) + "until text RETREAT");
        // Three late events try to change the settled retreat: the units may move again, the
        // enemies fall, and the battle is conceded once more. The ten seconds after them give
        // anything still pending time to run, and still no win may be noted and no fuel taken.
        Battle().ResumeTimeScale();
        Defeat(Enemies());
        Battle().Conceed();
        Drive("wait 10");

        EXPECT_FALSE(Service().GetQuestFlag(kOneWave)) << seconds;
        EXPECT_FALSE(Battle().IsGameMode()) << seconds;
        EXPECT_EQ(Service().LoadItemValue(item::kFuel), fuel) << seconds;
        Drive("tap ResultBackButton\nuntil screen QuestList");
    }
}

TEST_F(BattleFlow, LeavingInSlowMotionRestoresTheGamesPace) {
    Sortie(kOneWave, kStarters, 50);
    Drive("tap AutoButton");
    // Stops as soon as the pace drops below 1, so the scene changes before the battle can restore
    // the pace in its normal course.
    m_driver->RunUntil([] { return Time::Scale() < 1; });
    SceneLoader::LoadScene(SceneLoader::Scene::ItemList);
    Drive("until screen ItemList");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleFlow, ATutorialPlaysItselfAndCannotBeLeft) {
    Sortie(kOneWave, kStarters);
    // The lock comes before auto is pressed, or auto could place units at once.
    Battle().Lock();
    Battle().SetTutorialMode();
    // With unit 14 hidden, auto has only the other starter to place, hence the single ally at the
    // end.
    Roster().HideUnitButton(14);
    Drive("tap AutoButton\ntap OptionButton\ntap ConcedeButton\nuntil text チュートリアルでは\nwait 6");
    EXPECT_FALSE(IsShown("ConceedCheckWindow"));
    EXPECT_TRUE(Roster().GetAllyList().empty()) << "the lock holds the placement back";

    // The open dialog pauses the battle as well, so it has to be closed besides lifting the lock.
    Drive("tap CancelButton");
    Battle().UnLock();
    AwaitFight();
    EXPECT_EQ(Roster().GetAllyList().size(), 1U);
}

TEST_F(BattleFlow, AnOpeningTalkHoldsTheFirstWaveBackOnce) {
    constexpr int kChapterOpening = 3;
    LogIn();
    Service().DebugEventFlagOff();
    Sortie(kChapterOpening, kFullPlatoon, 20);
    Drive("until text 風車の丘です\nwait 6");
    // As long as the talk waits for the player the units stand still, no enemy appears, and the
    // option button, the way to a retreat, is out of reach.
    EXPECT_EQ(BoardGameManager::TimeScale(), 0);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_FALSE(drive::PointOfObject("OptionButton"));

    Drive(std::string("talk\nuntil text WAVE 1\n") + kRetreat +
          "tap ResultBackButton\nuntil screen QuestList");
    // The first sortie ended in a retreat, so the quest is still not won. Having heard the talk is
    // enough to keep it from playing again.
    Sortie(kChapterOpening, kFullPlatoon, 20);
    EXPECT_FALSE(CSVTalkScript::GetInstance()->IsBusy());
    Drive("tap AutoButton\nuntil text VICTORY");
}

TEST_F(BattleFlow, AClosingTalkFollowsTheFirstVictoryOnly) {
    // The order matters: the retreat must not use up the talk, the first victory plays it, and the
    // second must not repeat it.
    const struct {
        const char* what;
        const char* ending;
        bool talks;
    } battles[]{
        {"a retreat", kRetreat, false},
        {"the first victory", "tap AutoButton\ntap SpeedButton\n", true},
        {"the second", "tap AutoButton\ntap SpeedButton\n", false},
    };
    LogIn();
    Service().DebugEventFlagOff();
    for (const auto& battle : battles) {
        Sortie(kBossAfterAWave, kFullPlatoon, 30);
        Drive(std::string(battle.ending) + "tap ResultBackButton\nwait 5");
        EXPECT_EQ(drive::IsTextVisible("動く砦、止まりました"), battle.talks) << battle.what;
        // The talk plays before the battle screen is left. Without one, the same tap leads
        // straight to the list.
        EXPECT_EQ(drive::ScreenName(), battle.talks ? "Battle" : "QuestList") << battle.what;
        // The talk command runs in each round, also where there is no talk to play through.
        Drive("talk\nuntil screen QuestList");
    }
}

TEST_F(BattleFlow, EndlessCardsLastThroughResetsUntilTheRetreat) {
    LogIn();
    ArrangeSortie(kOneWave, kFullPlatoon);
    Service().SetDebugLevel(30);
    SceneLoader::LoadScene(SceneLoader::Scene::RougeLikeQuest);
    Drive("until screen RougeLikeQuest\ntalk\ntap SortieButton\ntap AutoButton\ntap SpeedButton");

    std::vector<std::string> picked;
    for (const char* card : {"Card0", "Card2", "Card1"}) {
        // Waits for the last of the three cards before any is read or tapped.
        Drive("until object Card2");
        picked.push_back(Object::Find(card)->GetInChildren<Text>()->GetText());
        // The card just picked is already counted, so the first pick waits for WAVE 2 and the
        // third for WAVE 4.
        Drive(fmt::format("tap {}\nuntil text WAVE {}", card, picked.size() + 1));
    }
    const auto expectCards = [&picked] {
        // Without this check a board with no allies would pass, as the loop below would compare
        // nothing.
        ASSERT_FALSE(Roster().GetAllyList().empty());
        for (const Unit& ally : Roster().GetAllyList()) EXPECT_EQ(CardsOf(ally), picked);
    };
    expectCards();
    Drive(std::string(kReset) + "wait 2");
    EXPECT_EQ(Enemies().size(), 4U);
    expectCards();

    Drive(std::string(kRetreat) + "until text 無限探索\ntap ResultBackButton\nuntil screen QuestList");
    // The flag is static and outlives the battle, so it has to be cleared for an ordinary quest
    // that follows.
    EXPECT_FALSE(QuestDataReceiver::IsRougeLike);
}

TEST_F(BattleFlow, ANewDayRestartsTheGameAfterTheResult) {
    LogIn();
    Service().Run([]() -> Task { co_await Service().UpdateTimeCor(); }());
    Drive("wait 1");
    Sortie(kOneWave, kStarters);
    // The clock jumps a day while the battle is being left, after the service has updated its time
    // above. The tap that otherwise leads to the list then brings up a window, whose button goes
    // back to the title.
    Drive(std::string(kRetreat) + "clock +24\ntap ResultBackButton\ntap button\nuntil screen Title");
}

}  // namespace
}  // namespace hexfront
