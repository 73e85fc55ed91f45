/*
 * Checks the numbers a unit or enemy fights with, from their calculation out of stored data to the
 * changes made in battle. UnitData::CalcStatus builds a UnitStatus for a player's unit, while
 * SetData fills one from an enemy row and a level. Skills, debuffs and healing then act on that
 * status, and the getters such as GetAtk give the values after those effects. A static battle
 * pointer, shared by the statuses, also has a say in agility.
 */
#include "data/UnitStatus.h"
#include "support/RulesTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using Stats = RulesTest;

// Fixes the order vital, attack, defence, agility that the expected lists in these tests follow.
std::array<int, 4> Main(const UnitStatus& status) {
    return {status.Vital, status.Atk, status.Def, status.Agi};
}

// Writes down the calls in the order they come, so a test can check that the cut-in precedes the
// ring and the spoken line.
struct Performer final : SkillPerformer {
    void BeginSkillEffect(const SkillRow& skill) override { shown.push_back("cut-in " + skill.SkillName); }
    void PlaySkillEffect() override { shown.emplace_back("ring"); }
    void AddSerif(const std::string& text) override { shown.push_back("says " + text); }

    std::vector<std::string> shown;
};

TEST_F(Stats, TwentyLevelsDoubleAUnit) {
    const UnitStatus status = UnitData{.unit_id = 6, .exp = 21000}.CalcStatus();
    EXPECT_THAT(Main(status), ElementsAre(200, 100, 60, 40));
    EXPECT_EQ(std::tuple(status.MaxVital, status.Fuel, status.BulletCost), std::tuple(200, 10, 5));
    EXPECT_FLOAT_EQ(status.ReloadTime, 3.84F);
    EXPECT_EQ(status.PowerScore, 568);
    EXPECT_THAT(status.Calibars, ElementsAre(75, 37));
    EXPECT_THAT(status.AmmoRemain, ElementsAre(40, 90));
    EXPECT_THAT(status.CoolTimes, ElementsAre(0, 0));
}

TEST_F(Stats, APassiveSkillRaisesWhatItsUnitIsKnownFor) {
    // Each bonus adds a tenth to a base of 100, 50, 30 and 20: attack goes from 50 to 55, defence
    // from 30 to 33. Unit 1 gains on three stats at once.
    const struct {
        int unit;
        std::array<int, 4> stats;
        float reload;
    } cases[]{
        {1, {100, 55, 33, 22}, 3.84F},   {2, {100, 55, 30, 20}, 3.84F},  {4, {100, 50, 33, 20}, 3.84F},
        {5, {100, 50, 30, 22}, 3.84F},   {12, {110, 50, 30, 20}, 3.84F}, {9, {100, 50, 30, 20}, 4.24F},
        {23, {100, 50, 30, 20}, 19.25F}, {8, {100, 50, 30, 20}, 3.84F},  // Passive, but no bonus is hers.
        {10, {100, 50, 30, 20}, 3.84F},  // She would have one, under that trigger.
    };
    for (const auto& c : cases) {
        const UnitStatus status = UnitData{.unit_id = c.unit, .SkillLevel = {4, 4, 1}}.CalcStatus();
        EXPECT_EQ(Main(status), c.stats) << c.unit;
        EXPECT_FLOAT_EQ(status.ReloadTime, c.reload) << c.unit;
    }
}

TEST_F(Stats, EverySourceHasItsOwnRowAndTheyAddUp) {
    const UnitStatus status = UnitData{
        .unit_id = 6,
        .friendShipPoint = 5500,
        .breakthroughCount = 9,
        .SkillPanels = {true, false,
                        true}}.CalcStatus();
    // The source's enum value is the row's index in paramArray, and at() throws if the enum ever
    // outgrows the array.
    const auto row = [&status](StatusBonusType source) {
        return status.paramArray.at(static_cast<std::size_t>(source));
    };
    // No exp is given, so levels add nothing and the sums below come from the other three sources.
    EXPECT_THAT(row(StatusBonusType::Level), testing::Each(0));
    EXPECT_THAT(row(StatusBonusType::SkillPanel), ElementsAre(3, 1, 2, 4, -5, -1, 0, 6, 7));
    EXPECT_THAT(row(StatusBonusType::FriendShip), ElementsAre(0, 7, 4, 3, 0, 0, 0, 0, 0));
    EXPECT_THAT(row(StatusBonusType::BreakThrough), ElementsAre(10, 7, 3, 2, -2, -1, 0, 0, 0));
    // Vital is 100 + 3 + 10 = 113, and attack is 50 + 1 + 7 + 7 = 65.
    EXPECT_THAT(Main(status), ElementsAre(113, 65, 39, 29));
    // The two fuel entries take 5 and 2 from 10, which leaves 3, but MaxFuel stays at 10.
    EXPECT_EQ(std::tuple(status.Fuel, status.MaxFuel, status.BulletCost, status.IgnoreArmor),
              std::tuple(3, 10, 3, 7));
    EXPECT_FLOAT_EQ(status.ReloadTime, 3.6F);
}

TEST_F(Stats, AnEnemyGrowsATenthALevel) {
    const EnemyRow row{.hp = 100, .atk = 55, .agi = 20, .def = 30, .reload = 2};
    UnitStatus status;
    status.SetData(row, 1);
    // Fractions are cut off: 55 * 1.1 = 60.5 becomes 60.
    EXPECT_THAT(Main(status), ElementsAre(110, 60, 33, 22));
    // Setting the same status again starts from the row, not from the grown values: 100 * 1.5 =
    // 150. The list of guns is replaced as well, so it still has one entry.
    status.SetData(row, 5);
    EXPECT_THAT(Main(status), ElementsAre(150, 82, 45, 30));
    EXPECT_THAT(status.Calibars, ElementsAre(90));
}

TEST_F(Stats, SkillsAndDebuffsNeverTurnAttackOrDefenceNegative) {
    UnitStatus status = UnitData{.unit_id = 6}.CalcStatus();
    Performer unit;
    status.AddSkillEffect(unit, 1, 6, 0);
    EXPECT_THAT(unit.shown, ElementsAre("cut-in rally", "ring", "says rally"));
    status.DownDef(37);
    status.DownDef(37);
    // Attack rises by a fifth, from 50 to 60. Defence is halved from 30 to 15, and the two hits of
    // 37 take 3 each, which leaves 9.
    EXPECT_EQ(std::tuple(status.GetAtk(), status.GetDef(), status.GetAgi()), std::tuple(60, 9, 20));

    status.AddSkillEffect(unit, 2, 6, 0);
    status.DownDef(500);
    status.DownAgi();
    status.DownAgi();
    // Attack and defence stop at 0, but agility has no such floor and falls from 20 to -20.
    EXPECT_EQ(std::tuple(status.GetAtk(), status.GetDef(), status.GetAgi()), std::tuple(0, 0, -20));
    status.ResetTurn();
    // A new turn takes back what DownDef and DownAgi did. Defence returns to 15 and not to 30, so
    // the halving by the skill lasts longer.
    EXPECT_EQ(std::tuple(status.GetDef(), status.GetAgi()), std::tuple(15, 20));

    status.Vital = 10;
    // The rate is taken from the maximum of 100, not from what is missing: 10 + 50 = 60. The
    // second call would reach 110 and is capped at 100.
    status.HealPerRate(50);
    EXPECT_EQ(status.Vital, 60);
    status.HealPerRate(50);
    EXPECT_EQ(status.Vital, 100);
}

TEST_F(Stats, AnAllyWithoutFuelEvadesOnlyWhileTheBattleRuns) {
    struct Battle final : Referent, BattlePhase {
        bool IsGameMode() const override { return isRunning; }
        bool isRunning = false;
    } battle;
    UnitStatus::s_battle = &battle;

    UnitStatus status = UnitData{.unit_id = 6}.CalcStatus();
    // Each entry holds fuel, whether the battle runs, and the expected agility. Fuel of 0 costs
    // the agility only outside a running battle, while -1 costs it even there.
    for (const auto& [fuel, isRunning, agility] : {std::array{1, 0, 20}, {0, 0, 0}, {0, 1, 20}, {-1, 1, 0}}) {
        status.Fuel = fuel;
        battle.isRunning = isRunning != 0;
        EXPECT_EQ(status.GetAgi(), agility) << fuel << " " << isRunning;
    }
}

TEST_F(Stats, ASnapshotDropsEffectsAndKeepsTheGuns) {
    // Kept on the heap so that the original can be destroyed before the copy is read.
    auto status = std::make_unique<UnitStatus>(UnitData{.unit_id = 6}.CalcStatus());
    status->Vital = 40;
    status->AttackCount = 3;
    status->IsSpecialSkillLock = true;
    status->statusEffectList.push_back({.IsStealth = true});
    status->EffectSkillList.push_back({.SkillId = 1});
    EXPECT_TRUE(status->IsStealth());

    const UnitStatus copy = status->CopyData();
    // The copy sees this change although it was made earlier, so both share the cool-down times.
    // They must also outlive the original, which goes next.
    status->CoolTimes[1] = 2;
    status.reset();
    EXPECT_EQ(std::tuple(copy.Vital, copy.AttackCount, copy.GetAtk()), std::tuple(40, 0, 50));
    EXPECT_FALSE(copy.IsSpecialSkillLock || copy.IsStealth());
    EXPECT_THAT(copy.CoolTimes, ElementsAre(0, 2));
}

}  // namespace
}  // namespace hexfront
