/*
 * Puts each unit of the table into the same small fight, sets off one skill trigger at a time and
 * compares a line of text with the expected one. Tune changes the shared table first, Arrange then
 * builds the board, and Shoot, Suffer, Step and UseMainSkill each provoke something and let the
 * battle run. They all end in TakeOutcome, which reports and clears what has gathered, so that
 * each line covers only the latest trigger. The remaining tests use the same board to look at
 * timing, the bench and counted skills.
 */
#include <map>

#include <fmt/format.h>

#include "ArenaTest.h"

namespace hexfront {
namespace {

using enum UnitName;

/// What a unit's skills come to. One shot of her own gun is "fire 100".
struct Outcomes {
    // Each text has the form that TakeOutcome produces: effects by unit in the order self, mate,
    // benched, near, far, then the fire, then the change in obstacles. An empty text means that
    // nothing may happen.
    std::string main;
    std::string begin;
    // A shot skill adds to the ordinary shot, so an entry that sets this has to repeat the fire as
    // well.
    std::string shot = "fire 100";
    std::string step;
    std::string hit;
    std::string evasion;
};

// With the values that `Tune` gives: 50, 2 and 30 for the main skill, 20 for the normal one and 40 for the
// sub skill. Whoever is not here has no skill that shows in a fight.
// clang-format off
const std::map<UnitName, Outcomes> kOutcomes{
    {m24chaffee,       {.main = "self atk+2 def+2 agi+2, fire 30", .step = "self agi+20"}},
    {hetzer,           {.main = "fire 100", .shot = "self def+20, fire 100"}},
    {pz1c,             {.main = "self move+2 agi+30", .shot = "near reload-20 held, fire 100", .evasion = "far def-40"}},
    {tigerp,           {.main = "obstacles 16", .shot = "near def-20 held, fire 100"}},
    {ru251,            {.main = "fire 100, jumps", .step = "self agi+20"}},
    {archer,           {.main = "fire 200"}},
    {chito,            {.main = "self charge", .shot = "self atk+20, fire 168"}},
    {lekpzm41,         {.main = "self agi+2, mate agi+2, fire 150", .shot = "fire 300", .step = "fire 100"}},
    {xm551sheridan,    {.main = "fire 100", .step = "self atk+20"}},
    {m41walkerbulldog, {.main = "near atk-2 def-2, far atk-2 def-2", .begin = "near def-40, far def-40",
                        .step = "near def-20, far def-20"}},
    {tog2,             {.main = "self def+2 held taunt", .shot = "mate atk+20, fire 100"}},
    {vk1602leopard,    {.step = "self atk+20, mate atk+20"}},
    {m3lee,            {.main = "self atk+2, mate atk+2, near def-30, far def-30", .shot = "mate atk+20, fire 100"}},
    {is3,              {.main = "near def-2 held, far def-2 held", .begin = "near reload-40 held, far reload-40 held",
                        .hit = "far reload-20"}},
    {su152,            {.main = "fire 2", .shot = "near def-20, fire 140"}},
    {m56scorpion,      {.main = "self atk+2 hidden"}},
    {vk3002m,          {.main = "self move+2 reload+30", .begin = "mate move+40", .step = "self reload+20"}},
    {su100,            {.main = "obstacles 5", .shot = "fire 120"}},
    {tiger1,           {.main = "fire 100", .begin = "mate atk+40 def+40 agi+40", .shot = "mate atk+20 agi+20, fire 100"}},
    {tiger2,           {.main = "self atk+2 def+2, fire 30", .shot = "self def+20 taunt, fire 100"}},
    {maus,             {.begin = "self def+40 taunt", .hit = "fire 20"}},
    {centurionmk1,     {.main = "mate atk+2 def+30", .begin = "mate atk+40 def+40", .shot = "mate def+20, fire 100"}},
    {m2a4,             {.begin = "self atk+40", .shot = "mate atk+20, fire 100"}},
    {m2midium,         {.begin = "self def+40", .shot = "mate def+20, fire 100"}},
    {m3stuart,         {.begin = "self agi+40", .shot = "mate agi+20 taunt, fire 100"}},
    {m4sherman,        {.main = "self atk+2, mate atk+2, near def-30, far def-30"}},
    {t3476ural,        {.main = "self def+10, obstacles -6", .shot = "mate taunt, fire 100"}},
    {m10wolverine,     {.main = "fire 100", .shot = "fire 120"}},
};
// clang-format on

std::string Describe(const UnitStatusEffect& effect) {
    // Rates come first, signed and in fixed order, then the flags; zero rates and unset flags are
    // left out. The text starts with a space because the caller puts the unit's name in front: a
    // DefRate of -20 with IsDontMove becomes "near def-20 held".
    std::string text;
    for (const auto& [name, rate] : {std::pair{"move", effect.MoveSpeedRate},
                                     {"atk", effect.AtkRate},
                                     {"def", effect.DefRate},
                                     {"agi", effect.AgiRate},
                                     {"reload", effect.ReloadRate}}) {
        if (rate != 0) text += fmt::format(" {}{:+}", name, rate);
    }
    for (const auto& [name, isSet] : {std::pair{" held", effect.IsDontMove},
                                      {" hidden", effect.IsStealth},
                                      {" taunt", effect.IsHate},
                                      {" charge", effect.isTotugeki}}) {
        if (isSet) text += name;
    }
    return text;
}

class UnitSkills : public ArenaTest {
protected:
    static constexpr Vec2i kHome{4, 2};
    // Blocks are laid out beforehand so that a skill can also remove some: "obstacles -6" means
    // that all of them are gone.
    static constexpr int kObstacles = 6;

    /// Gives her the test's own numbers at level 1, so that balancing the game changes nothing here. Her
    /// triggers stay those of the real table.
    static void Tune(UnitName name, int period = 1) {
        // This is the row of the shared table, not a copy, and nothing here puts the old numbers
        // back.
        auto& row = const_cast<UnitRow&>(*LocalDBAccesser::GetInstance()->GetUnitParam(ToUnitId(name)));
        // The lists have a single entry, so only level 1 has values. The last test measures these
        // ten seconds: the effect still holds after 9.5 and is over after 10.5.
        row.SkillT = row.NormalSkillT = row.SubSkillT = {10};
        row.SkillValue1 = {50};
        row.SkillValue2 = {2};
        row.SkillValue3 = {30};
        // The number of shots from one normal skill to the next: with 1 every shot sets it off,
        // with 3 only each third one.
        row.NormalSkillValue1 = {period};
        row.NormalSkillValue2 = {20};
        row.SubSkillV1 = {40};
    }

    // Starts from an empty board each time, so nothing left over from an earlier trigger can show
    // up. One enemy stands next to her and the other four steps away, which separates skills that
    // reach only the near one from those that reach both. The benched unit is there to be left
    // out: no expected text mentions her.
    void Arrange(UnitName name) {
        ClearBoard();
        m_self = Ally(name, kHome);
        m_mate = Ally(pzivh, {0, 3});
        m_benched = Ally(pzivh, {0, MapManager::BENCH_Y});
        m_near = Enemy(kMedium, {3, 2});
        m_far = Enemy(kMedium, {4, 6});
        for (int x = 0; x < kObstacles; ++x) MapManager::CreateBlock(9, x);
    }

    /// Tells what has happened since the last time.
    std::string TakeOutcome() {
        std::vector<std::string> parts;
        int fire = 0;
        for (const auto& [name, unit] : {std::pair{"self", m_self},
                                         {"mate", m_mate},
                                         {"benched", m_benched},
                                         {"near", m_near},
                                         {"far", m_far}}) {
            UnitStatus& status = unit->GetStatus();
            // Taking the list out of the status leaves an empty one behind, so an effect is
            // reported once and no longer acts on the next trigger.
            for (const auto& effect : std::exchange(status.statusEffectList, {}))
                parts.push_back(name + Describe(effect));
            // Only damage to the two enemies counts, added together; what the allies suffer is not
            // part of the outcome.
            if (!status.IsAlly) fire += FireTaken(unit);
            status.ResetTurn();
        }
        if (fire > 0) parts.push_back(fmt::format("fire {}", fire));
        // The signed size matters, as the difference can be negative: 22 blocks give 16, none
        // gives -6.
        const auto added = std::ssize(BoardGameUnitScript::GetObjList()) - kObstacles;
        if (added != 0) parts.push_back(fmt::format("obstacles {}", added));
        return fmt::format("{}", fmt::join(parts, ", "));
    }

    // Clearing the cooldown makes her gun ready at once. The wait has to let one shot land but no
    // second one, which would add to the fire in the text.
    std::string Shoot() {
        m_self->GetStatus().CoolTimes[0] = 0;
        Drive("wait 1.5");
        return TakeOutcome();
    }

    // The far enemy is named as the attacker, so a skill that answers the blow shows under "far",
    // as the evasion of pz1c does with def-40.
    std::string Suffer(bool isEvaded) {
        m_self->GetStatus().Agi = 100;
        m_self->Damage(10, m_far, !isEvaded);
        Drive("wait 0.3");
        return TakeOutcome();
    }

    // Needs her AI running. Moving the near enemy from {3, 2} to {1, 2} gives her a reason to
    // leave home; the loop watches in short waits, at most 1.35 seconds, and the AI is stopped as
    // soon as she has moved, so that a second step cannot set the skill off again.
    std::string Step() {
        m_near->SetPos({1, 2});
        for (int i = 0; i < 45 && m_self->GetPos() == kHome; ++i) Drive("wait 0.03");
        m_self->StopAI();
        Drive("wait 0.4");
        return TakeOutcome();
    }

    // The wait outlasts the skill, after which the first test expects the lock to be off. Leaving
    // the home cell is the only sign of a jump, so it is added to the text here.
    std::string UseMainSkill() {
        m_self->UseSpecialSkill();
        Drive("wait 1.6");
        return TakeOutcome() + (m_self->GetPos() != kHome ? ", jumps" : "");
    }

    // Arrange assigns all five, so it has to run before any other method that uses them.
    Unit m_self, m_mate, m_benched, m_near, m_far;
};

TEST_F(UnitSkills, EveryUnitDoesWhatHerSkillsSay) {
    OpenFire();
    for (const UnitRow* row : LocalDBAccesser::GetInstance()->LoadUnitParamList()) {
        SCOPED_TRACE(row->DataName);
        const auto name = static_cast<UnitName>(row->id);
        // A unit without an entry is still tested: she may do nothing beyond her plain shot of
        // 100.
        const Outcomes expected = kOutcomes.contains(name) ? kOutcomes.at(name) : Outcomes{};
        Tune(name);

        Arrange(name);
        EXPECT_EQ(UseMainSkill(), expected.main);
        EXPECT_FALSE(m_self->GetStatus().IsSpecialSkillLock);

        Arrange(name);
        EXPECT_EQ(Shoot(), expected.shot);
        EXPECT_EQ(Suffer(false), expected.hit);
        EXPECT_EQ(Suffer(true), expected.evasion);
        // Beginning the AI is itself a trigger, so it comes after the shot and the blows, and its
        // outcome is taken before Step makes use of the running AI.
        m_self->BeginAI();
        EXPECT_EQ(TakeOutcome(), expected.begin);
        EXPECT_EQ(Step(), expected.step);
    }
}

TEST_F(UnitSkills, AMainSkillRunsOnUnitTimeAndASecondPressRunsBesideTheFirst) {
    const auto isLocked = [this] { return m_self->GetStatus().IsSpecialSkillLock; };
    OpenFire();
    Tune(hetzer);  // Two shots of 50, half a second apart: she is held for a second of unit time.
    Arrange(hetzer);
    m_self->UseSpecialSkill();
    EXPECT_TRUE(isLocked());
    Drive("wait 0.85");
    EXPECT_TRUE(isLocked());
    Drive("wait 0.3");
    EXPECT_FALSE(isLocked());

    Arrange(hetzer);
    m_self->UseSpecialSkill();
    Drive("wait 0.3");
    // The second press comes at 0.3 and would hold her until 1.3, yet at 1.15 she is free, because
    // the first series ended at 1.0 and released the lock. Both series still fire to the end: four
    // shots of 50 make 200.
    m_self->UseSpecialSkill();
    Drive("wait 0.85");
    EXPECT_FALSE(isLocked()) << "the first series to end frees her";
    Drive("wait 1");
    EXPECT_EQ(TakeOutcome(), "fire 200");

    // At the higher speed the same second of unit time is over between 0.35 and 0.6 seconds of
    // waiting. The speed stays on for the paused case below, which is why 0.6 is enough there
    // after the unlock.
    Drive("tap SpeedButton");
    Arrange(hetzer);
    m_self->UseSpecialSkill();
    Drive("wait 0.35");
    EXPECT_TRUE(isLocked());
    Drive("wait 0.25");
    EXPECT_FALSE(isLocked());

    Arrange(hetzer);
    Battle().Lock();
    m_self->UseSpecialSkill();
    Drive("wait 2");
    EXPECT_TRUE(isLocked()) << "a paused battle holds the skill where it is";
    Battle().UnLock();
    Drive("wait 0.6");
    EXPECT_FALSE(isLocked());
}

TEST_F(UnitSkills, ABlastFromTheBenchSparesTheBenchAndJumpsOntoTheBoard) {
    OpenFire();
    Tune(ru251);
    Arrange(ru251);
    m_self->SetPos({3, MapManager::BENCH_Y});
    // The benched unit is put in the slot beside her, where a blast would reach her if the bench
    // were not spared.
    m_benched->SetPos({4, MapManager::BENCH_Y});
    const int vital = m_benched->GetStatus().Vital;
    m_self->UseSpecialSkill();
    Drive("wait 1.6");
    EXPECT_GE(m_self->GetPos().y, 0);
    EXPECT_TRUE(Map().GetMapNode(m_self->GetPos()));
    EXPECT_EQ(m_benched->GetStatus().Vital, vital);
    EXPECT_EQ(Roster().FindUnit({3, MapManager::BENCH_Y}), nullptr) << "her bench slot is free again";
}

TEST_F(UnitSkills, ACountedSkillComesRoundAndItsEffectLapses) {
    OpenFire();
    Tune(su100, 3);
    Arrange(su100);
    // Six shots cover two rounds, which shows that the count starts again after the third.
    for (const int rate : {100, 100, 120, 100, 100, 120}) EXPECT_EQ(Shoot(), fmt::format("fire {}", rate));

    Tune(m56scorpion);
    Arrange(m56scorpion);
    m_self->UseSpecialSkill();
    Drive("wait 9.5");
    // The hidden unit is right next to this enemy and the mate is three steps away, so the mate is
    // found only as long as the hiding lasts.
    EXPECT_EQ(Roster().GetNearEnemy(m_near), m_mate);
    Drive("wait 1");
    EXPECT_EQ(Roster().GetNearEnemy(m_near), m_self);
}

}  // namespace
}  // namespace hexfront
