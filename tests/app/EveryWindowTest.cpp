#include <ranges>
#include <sstream>

#include "app/Sortie.h"
#include "battle/board/BoardUnitManager.h"
#include "battle/board/MapManager.h"
#include "battle/board/MapNode.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/skills/BoardSkillEffectWindow.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/LocalDBAccesser.h"
#include "data/tables/Entity_RougeLikeCard.h"
#include "data/tables/Entity_Skill.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "framework/screens/SceneLoader.h"
#include "outgame/rougelike/RougeLikeCardScript.h"
#include "player/ConnectionManager.h"
#include "story/talk/CSVTalkScript.h"
#include "support/FitChecks.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

const LocalDBAccesser& Tables() {
    return *LocalDBAccesser::GetInstance();
}

/// Windows of the battle that open by a tap on a unit, or once a wave of the endless mode is won, where no
/// button leads.
class EveryBattleWindow : public GameTest {
protected:
    using Unit = Ref<BoardGameUnitScript>;

    /// 2-2, whose enemies outlast a lone unit's first shots, and which begins with no talk.
    static constexpr int kLongFight = 7;

    void Look(const std::string& what, float settle = 0.2F) {
        SCOPED_TRACE(what);
        ExpectItToFit([this](const std::string& script) { return Drive(script); }, settle);
    }

    /// Where a cell of the board, or of the bench, is seen.
    static Vec2 PointOf(const Ref<MapNode>& node) {
        return BoardGameManager::GetInstance()->GetCamera()->WorldToScreen(node->GetObject().WorldPosition());
    }

    void Tap(const Unit& unit) {
        const Vec2 point = drive::FlipY(
            BoardGameManager::GetInstance()->GetCamera()->WorldToScreen(unit->GetObject().WorldPosition()));
        Drive(fmt::format("tap-at {:.0f} {:.0f}\nwait 0.3", point.x, point.y));
    }

    /// Takes the ally from the bench to the middle of the board, and begins the fight.
    void FightWith(const Unit& ally) {
        const Ref<MapManager> map = MapManager::GetInstance();
        m_driver->Drag(PointOf(map->GetBenchNode(ally->GetPos().x)), PointOf(map->GetMapNode({4, 3})));
        Drive("wait 0.3\ntap EnterButton");
    }
};

TEST_F(EveryBattleWindow, EachAllysStatusAndSkillsFitThreeWindowShapes) {
    BootToHome();
    // One of each class.
    ArrangeSortie(kLongFight, PlatoonData::Of({1, 14, 20, 16, 24, 3, 27, 29}));
    SceneLoader::LoadScene(SceneLoader::Scene::Battle);
    Drive("until object PlacementHint\nwait 0.6");
    const std::vector<Unit> allies = BoardUnitManager::GetInstance()->GetAllyList();
    ASSERT_FALSE(allies.empty());
    for (const Unit& ally : allies) {
        const UnitRow& row = *ally->GetUnitRow();
        Tap(ally);
        Drive("until text " + row.CharaName);
        Look(row.CharaName);
        for (const int id : row.Skills) {
            const SkillRow& skill = *Tables().GetSkillParam(id);
            Drive("tap-text " + skill.SkillName + "\nuntil text Cost:");
            Look(row.CharaName + " " + skill.SkillName);
        }
    }
    // A skill aimed at an enemy, used once the fight is on, and the window that waits for the aim.
    const SkillRow* aim = nullptr;
    Unit archer;
    for (const Unit& ally : allies) {
        for (const int id : ally->GetUnitRow()->Skills) {
            const SkillRow& skill = *Tables().GetSkillParam(id);
            if (aim != nullptr || skill.Target != 1 || skill.IsPassive) continue;
            aim = &skill;
            archer = ally;
        }
    }
    ASSERT_NE(aim, nullptr);
    FightWith(archer);
    Drive("wait 1");
    Tap(archer);
    Drive("tap-text " + aim->SkillName +
          "\nuntil text Cost:\ntap UseSkillButton\nuntil object TargetEnterButton");
    Look("aim of " + aim->SkillName);

    // An enemy chosen, which the window counts, the board marks and its popup names.
    const std::vector<Unit> enemies = BoardGameUnitScript::GetEnemyList(archer);
    ASSERT_FALSE(enemies.empty());
    const Unit enemy = enemies.front();
    const Vec2 at = drive::FlipY(PointOf(MapManager::GetInstance()->GetMapNode(enemy->GetPos())));
    Drive(fmt::format("tap-at {:.0f} {:.0f}\nuntil text 1/1", at.x, at.y));
    Look("aim of " + aim->SkillName + " at an enemy");

    // Used on it: the skill's name shows for a moment, while the fight stands still, before it takes effect.
    const Ref<BoardSkillEffectWindow> window = BattleSceneUIScript::GetInstance()->skillEffectWindow;
    const Object& effect = window->GetObject();
    Drive("tap TargetEnterButton");
    ASSERT_TRUE(effect.IsShown());
    Look("use of " + aim->SkillName, drive::Driver::kFrameSeconds);
    EXPECT_TRUE(effect.IsShown()) << "the name of the skill was gone before it was looked at";
    m_driver->RunUntil([&] { return !effect.IsShown(); });
    EXPECT_TRUE(std::ranges::any_of(enemy->GetStatus().EffectSkillList,
                                    [&](const EffectSkill& each) { return each.SkillId == aim->id; }));
    EXPECT_TRUE(archer->IsSkillUsed(aim->id));
    // The fight goes on, with the enemy's bar showing what the skill did.
    Look("after " + aim->SkillName);
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

/// The banner that slides in when a skill of a unit that fights alone takes effect, as the fight begins.
TEST_F(EveryBattleWindow, TheBannerOfALoneUnitsSkillFitsThreeWindowShapes) {
    BootToHome();
    const auto isAlone = [](int id) { return Tables().GetSkillParam(id)->specialTrigger == 2; };
    const auto loner = std::ranges::find_if(
        Tables().GetUnitList(), [&](const UnitRow& row) { return std::ranges::any_of(row.Skills, isAlone); });
    ASSERT_NE(loner, Tables().GetUnitList().end());
    ArrangeSortie(kLongFight, PlatoonData::Of({loner->id}));
    SceneLoader::LoadScene(SceneLoader::Scene::Battle);
    Drive("until object PlacementHint\nwait 0.6");
    FightWith(BoardUnitManager::GetInstance()->GetAllyList().at(0));
    // Once it has slid in, for the second that it stands.
    Drive("until object CutIn\nwait 0.35");
    const Ref<Object> banner = Object::Find("CutIn");
    Look(loner->CharaName + " alone");
    EXPECT_TRUE(banner && banner->IsShown()) << "the banner was gone before it was looked at";
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

TEST_F(EveryBattleWindow, EveryEndlessCardFitsThreeWindowShapes) {
    BootToHome();
    ArrangeSortie(0, PlatoonData::Of({1, 14}));
    ConnectionManager::GetInstance()->SetDebugLevel(30);
    SceneLoader::LoadScene(SceneLoader::Scene::RougeLikeQuest);
    Drive(R"(until screen RougeLikeQuest
             talk
             tap SortieButton
             tap AutoButton
             tap SpeedButton
             until object Card2
             wait 1.5)");
    Look("as dealt");
    // The three that are dealt show each card of the table in turn.
    const std::vector<RougeLikeCardRow>& rows = Tables().GetRougeLikeCardList();
    for (std::size_t first = 0; first < rows.size(); first += 3) {
        std::string names;
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const RougeLikeCardRow& row = rows[std::min(first + slot, rows.size() - 1)];
            Object::Find(fmt::format("Card{}", slot))->Get<RougeLikeCardScript>()->SetData(row);
            names += row.CardName + " ";
        }
        Look(names);
    }
    Drive("tap Card1\nuntil text WAVE 2");
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

class EveryFirstStartWindow : public GameTest {};

/// What a new player meets on the way in, as the title leads there: the rules to agree to, the name to give,
/// as long as the field takes, and the question of the tutorial; and home, where that name is shown.
TEST_F(EveryFirstStartWindow, EachWindowOnANewPlayersWayInFitsThreeWindowShapes) {
    const std::string longest = "六角六角六角六角六角六角";
    const auto look = [this](const std::string& what, const std::string& script) {
        SCOPED_TRACE(what);
        Drive(script);
        ExpectItToFit([this](const std::string& each) { return Drive(each); });
    };
    Boot();
    look("rules", "tap StartButton\nuntil object AgreeButton");
    look("name", "tap AgreeButton\nuntil object InputField");
    look("longest name", "tap InputField\ntype " + longest + "\nuntil text " + longest);
    look("tutorial question", "tap EnterButton\nuntil text チュートリアルをスキップしますか？");
    look("home", "tap r\nuntil screen Home\nwait 1\nuntil text " + longest);
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

/// The tutorial as a new player plays it, on the route that tests play it by, stopped wherever it waits for
/// the player: at each line of its talk once it is typed out, and before each tap of the route, such as the
/// one on the button that its frame points at. On the way, the notices of what a tutorial's fight refuses,
/// and the one script of the tutorial that the route does not reach.
class EveryTutorialWindow : public GameTest {
protected:
    void Look(const std::string& what) {
        SCOPED_TRACE(what);
        ExpectItToFit([this](const std::string& script) { return Drive(script); });
    }

    void Look(const std::string& what, const std::string& script) {
        Drive(script);
        Look(what);
    }

    /// Each line of the talk that is playing, until it ends or waits for something else than a tap.
    void LookAtEachLine(const std::string& where) {
        const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
        for (int line = 1;; ++line) {
            m_driver->RunUntil([&] {
                return (talk->IsWaitingForTap() && talk->IsShowAllText()) ||
                       (!talk->IsLoading() && (talk->IsEnd() || talk->IsWaitingForTrigger()));
            });
            if (!talk->IsWaitingForTap()) return;
            Look(fmt::format("{}: line {} of the talk", where, line));
            m_driver->TapAt(Vec2(Screen::Size()) * 0.5F);
        }
    }

    /// What the tap of the route is about to reach, once it has come to rest.
    void LookBeforeTap(const std::string& line) {
        std::function<std::optional<Vec2>()> find;
        if (line.starts_with("tap ")) find = [name = line.substr(4)] { return drive::PointOfObject(name); };
        if (line.starts_with("tap-text "))
            find = [text = line.substr(9)] { return drive::PointOfText(text); };
        if (!find) return;
        m_driver->PointAtRest(find);
        if (!m_hasTriedRefusals && drive::ScreenName() == "Battle" &&
            BoardGameManager::GetInstance()->IsTutorialMode()) {
            m_hasTriedRefusals = true;
            Look("auto in a tutorial", "tap AutoButton\nuntil text チュートリアルでは出来ません");
            Look("retreat in a tutorial",
                 "wait 1.6\ntap OptionButton\ntap ConcedeButton\nuntil text チュートリアルでは出来ません");
            Drive("tap CancelButton\nwait 0.5");
            m_driver->PointAtRest(find);
        }
        Look(line);
    }

    bool m_hasTriedRefusals = false;
};

TEST_F(EveryTutorialWindow, EachStopOfTheTutorialFitsThreeWindowShapes) {
    std::istringstream route(RouteScript("tutorial"));
    ASSERT_FALSE(route.str().empty());
    Launch();
    std::string where = "the title";
    for (std::string each; std::getline(route, each);) {
        const std::string line(Trim(each));
        if (line.empty() || line.starts_with('#')) continue;
        if (line == "talk") {
            LookAtEachLine(where);
            continue;
        }
        LookBeforeTap(line);
        Drive(line);
        where = line;
    }
    EXPECT_TRUE(m_hasTriedRefusals) << "the route led through no fight of the tutorial";
    ASSERT_TRUE(CSVTalkScript::GetInstance()->Check(ScenarioFlag::Tutorial_First_Gacha));
    Drive("wait 0.5");
    LookAtEachLine("the way to the first draw");
    Drive("until screen Gacha");
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

}  // namespace
}  // namespace hexfront
