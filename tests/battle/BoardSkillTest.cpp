/*
 * Plays skills the way a player does: a unit is tapped, the skill's name opens its details, and a
 * button there uses it, asks for a target first, or is missing while a line of text gives the
 * reason. The tests then read the units' status to see whom the skill reached, and the battle's
 * time scale to see that the lock it puts on the fight is lifted again. Names and costs come from
 * the skill's database row, which some tests edit in place before they open it.
 */
#include <fmt/format.h>

#include "ArenaTest.h"
#include "engine/world/Camera.h"

namespace hexfront {
namespace {

using enum UnitName;

class BoardSkills : public ArenaTest {
protected:
    // Hands out the row by reference, so an edit made through it is what the game reads next. An
    // absent slot throws, because of at().
    static const SkillRow& SkillOf(Unit unit, std::size_t slot) {
        return *LocalDBAccesser::GetInstance()->GetSkillParam(unit->GetUnitRow()->Skills.at(slot));
    }

    void Tap(Unit unit) {
        // The tap command counts y from the other edge than WorldToScreen() does, hence the flip.
        const Vec2 point =
            drive::FlipY(Battle().GetCamera()->WorldToScreen(unit->GetObject().WorldPosition()));
        Drive(fmt::format("tap-at {:.0f} {:.0f}\nwait 0.2", point.x, point.y));
    }

    void Open(Unit unit, std::size_t slot) {
        Tap(unit);
        Drive("tap-text " + SkillOf(unit, slot).SkillName + "\nuntil text Cost:");
    }
};

TEST_F(BoardSkills, OneIsAimedUsedAndRefusedUntilTheNextWave) {
    const Unit ally = Ally(archer, {4, 1});
    const Unit first = Enemy(kMedium, {4, 6});
    const Unit second = Enemy(kMedium, {6, 6});
    const int armour = first->GetStatus().GetDef();

    // Cancelling must not spend the skill, or the second opening would offer no button.
    Open(ally, 1);
    Drive("tap UseSkillButton\nuntil text 0/1\ntap TargetCancelButton");
    Open(ally, 1);
    Drive("tap UseSkillButton");
    // An ally is no valid target, so the count stays 0/1. The first enemy is chosen, dropped by a
    // second tap and chosen again. Tapping the other enemy then replaces her rather than adding to
    // her, so it still reads 1/1 and only the second enemy loses armour below.
    for (const auto& [unit, count] :
         {std::pair{ally, "0/1"}, {first, "1/1"}, {first, "0/1"}, {first, "1/1"}, {second, "1/1"}}) {
        Tap(unit);
        EXPECT_TRUE(drive::IsTextVisible(count));
    }
    Drive("tap TargetEnterButton");
    // The battle's clock stands still while the skill plays and runs again once it is over.
    EXPECT_EQ(BoardGameManager::TimeScale(), 0);
    Drive("wait 1");
    EXPECT_EQ(BoardGameManager::TimeScale(), 1);
    EXPECT_EQ(first->GetStatus().GetDef(), armour);
    EXPECT_LT(second->GetStatus().GetDef(), armour);

    Open(ally, 1);
    EXPECT_TRUE(drive::IsTextVisible("・このスキルは使用済みです"));
    EXPECT_FALSE(drive::PointOfObject("UseSkillButton"));

    // Gives the use back. It also matters for the bench check below, where a spent skill would be
    // refused for the wrong reason.
    ally->Reflesh();
    Open(ally, 1);
    EXPECT_TRUE(drive::PointOfObject("UseSkillButton"));

    ally->SetPos({3, MapManager::BENCH_Y});
    Open(ally, 1);
    EXPECT_TRUE(drive::IsTextVisible("・控えにいる状態では使用できません。"));
    EXPECT_FALSE(drive::PointOfObject("UseSkillButton"));
}

TEST_F(BoardSkills, OneThatCostsTooMuchIsRefusedAndAPassiveOneGoesOffByItself) {
    const Unit ally = Ally(maus, {4, 1});
    Enemy(kMedium, {4, 6});
    // One more than she has, the smallest cost that must be refused: with 50 fuel it would be 51.
    const_cast<SkillRow&>(SkillOf(ally, 0)).Cost = ally->GetStatus().Fuel + 1;
    Open(ally, 0);
    EXPECT_TRUE(drive::IsTextVisible("・スキル使用に必要なFuelが足りません"));
    EXPECT_FALSE(drive::PointOfObject("UseSkillButton"));

    const SkillRow& passive = SkillOf(ally, 1);
    Open(ally, 1);
    EXPECT_FALSE(drive::IsTextVisible("使用する"));

    Battle().HideAllStatus();
    Battle().GameBegin();
    Drive("until object WhiteImage");
    EXPECT_TRUE(drive::IsTextVisible(passive.SkillName));
    EXPECT_GT(ally->GetStatus().GetAtk(), 1000);
    Drive("wait 2");
    EXPECT_FALSE(Object::Find("WhiteImage"));
}

TEST_F(BoardSkills, EachKindOfTargetReachesItsUnitsOnTheBenchAndAmongTheObstaclesToo) {
    const Unit ally = Ally(archer, {4, 1});
    const Unit mate = Ally(pzivh, {2, 1});
    const Unit benched = Ally(pzivh, {0, MapManager::BENCH_Y});
    const Unit enemy = Enemy(kMedium, {4, 6});
    MapManager::CreateBlock(9, 0);
    const Unit obstacle = BoardGameUnitScript::GetObjList().at(0);
    auto& skill = const_cast<SkillRow&>(SkillOf(ally, 0));
    // Without a cost or a follow-up skill, five uses in a row can't run out of fuel, and only this
    // row's Target decides who is reached.
    skill.Cost = 0;
    skill.connectSkillId = -1;

    // The names must stand in the order of the loop that collects them, since they are compared as
    // one joined string. Kinds 4 and 9 reach nobody and must still end properly.
    const struct {
        int target;
        const char* reached;
    } kinds[]{
        {0, "self"}, {2, "self mate benched"}, {3, "enemy obstacle"}, {4, ""}, {9, ""},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.target);
        skill.Target = kind.target;
        ally->Reflesh();
        Open(ally, 0);
        Drive("tap UseSkillButton\nwait 1.5");
        std::vector<std::string> reached;
        for (const auto& [name, unit] : {std::pair{"self", ally},
                                         {"mate", mate},
                                         {"benched", benched},
                                         {"enemy", enemy},
                                         {"obstacle", obstacle}}) {
            // Reading also empties the list. Otherwise the mark that kind 0 leaves on "self" would
            // be counted again for kind 4.
            if (!std::exchange(unit->GetStatus().EffectSkillList, {}).empty()) reached.push_back(name);
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(reached, " ")), kind.reached);
        EXPECT_EQ(BoardGameManager::TimeScale(), 1);
    }
}

TEST_F(BoardSkills, EverySkillOfAChainTakesEffect) {
    const Unit ally = Ally(xm551sheridan, {4, 1});
    const Unit enemy = Enemy(kMedium, {4, 6});
    Open(ally, 0);
    Drive("tap UseSkillButton\nwait 2");
    EXPECT_GT(ally->GetStatus().GetAtk(), 1000);
    // The damage is a tenth of her raised attack, so the boost has to land before the shot: 1100
    // would give 110.
    EXPECT_EQ(FireTaken(enemy), ally->GetStatus().GetAtk() / 10);
}

TEST_F(BoardSkills, AResetEndsOneThatIsPlayingAndLiftsItsLock) {
    const Unit ally = Ally(tiger1, {4, 1});
    for (int x = 0; x < 5; ++x) Ally(pzivh, {x, 0});
    Enemy(kMedium, {4, 6});
    Open(ally, 1);
    Drive("tap UseSkillButton\nwait 0.5");
    // Something has to be in flight, or the reset would interrupt nothing.
    ASSERT_TRUE(Object::Find("Shell"));

    Battle().ResetCheck();
    Drive("tap-text はい\nwait 0.2");
    EXPECT_FALSE(drive::IsTextVisible(SkillOf(ally, 1).SkillName));
    Drive("wait 2");
    // The reference itself turns false once the reset has removed her.
    EXPECT_FALSE(ally || Object::Find("Shell"));
    EXPECT_EQ(BoardGameManager::TimeScale(), 1);
}

}  // namespace
}  // namespace hexfront
