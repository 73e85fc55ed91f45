/*
 * Fills a new status with its starting numbers. For an owned unit, each source of strength yields
 * one row of a grid, a last row sums them, and the battle stats are read from that sum; the rows
 * are kept so that each source can be shown by itself. An enemy has no grid, and its table values
 * simply grow with its level. Both paths then create the guns and finish with the power score,
 * which must come last because it is worked out from the finished stats.
 */
#include <algorithm>
#include <array>

#include "data/Bounded.h"
#include "data/FriendShipUtil.h"
#include "data/LocalDBAccesser.h"
#include "data/StatusUtil.h"
#include "data/UnitName.h"
#include "data/UnitStatus.h"
#include "engine/core/Log.h"
#include "player/UnitData.h"

namespace hexfront {
namespace {

using Stat = StatusParamType;

/// What one source gives to each stat: a row of the status's grid.
struct Bonus {
    float& operator[](Stat stat) { return values.at(static_cast<std::size_t>(stat)); }
    void Add(Stat stat, int amount) { (*this)[stat] += static_cast<float>(amount); }

    // Taking the type from the grid keeps the two in step. It has room for the stats after `Count`
    // too, which reload and armour piercing need.
    decltype(UnitStatus::paramArray)::value_type values{};
};

/// The four stats that grow, each with its name in the tables and its base value.
struct GrowingStat {
    Stat stat;
    std::string_view name;
    // A member pointer lets one loop read a different column of the row for each stat.
    int UnitRow::*base;
};

constexpr GrowingStat kHealth{Stat::Vital, "hp", &UnitRow::hp};
constexpr GrowingStat kAttack{Stat::Atk, "atk", &UnitRow::atk};
constexpr GrowingStat kDefence{Stat::Def, "def", &UnitRow::def};
constexpr GrowingStat kAgility{Stat::Agi, "agi", &UnitRow::agi};
constexpr std::array kGrowingStats{kHealth, kAttack, kDefence, kAgility};

Bonus BaseStats(const UnitRow& row) {
    Bonus bonus;
    for (const GrowingStat& each : kGrowingStats) bonus.Add(each.stat, row.*each.base);
    bonus.Add(Stat::FuelCost, row.FuelCost);
    bonus.Add(Stat::BulletCost, row.BulletCost);
    // Set directly, because `Add` takes whole numbers and would lose the fraction of the seconds.
    bonus[Stat::Reload] = row.reload;
    return bonus;
}

Bonus LevelBonus(const UnitRow& row, int level) {
    constexpr float kLevelsToDouble = 20;
    // Level 1 adds nothing and level 21 adds the whole base once more. At level 11 the factor is
    // 0.5, so a base of 130 gains 65.
    const float growth = static_cast<float>(level - 1) / kLevelsToDouble;
    Bonus bonus;
    for (const GrowingStat& each : kGrowingStats) {
        bonus.Add(each.stat, Truncate(growth * static_cast<float>(row.*each.base)));
    }
    return bonus;
}

Bonus PassiveBonus(const UnitRow& row, int skillLevel) {
    Bonus bonus;
    // A sub skill with any other trigger gives no standing bonus here.
    if (row.SubSkillTrigger != "passive") return bonus;
    const int value = ValueAt(row.SubSkillV1, skillLevel);
    const auto raise = [&](std::initializer_list<GrowingStat> stats) {
        // The percentage is taken of the table's base value, not of the value grown by level, so
        // the order of the sources does not matter.
        for (const GrowingStat& each : stats) bonus.Add(each.stat, PercentOf(row.*each.base, value));
    };
    // What a passive raises is fixed here by unit id, while the table gives only the amount. A
    // unit without a case gets nothing, so a new passive unit needs its own entry.
    switch (static_cast<UnitName>(row.id)) {
        using enum UnitName;
        case m24chaffee: raise({kAttack, kDefence, kAgility}); break;
        case hetzer:
        case xm551sheridan:
        case su100:
        case m10wolverine: raise({kAttack}); break;
        case tigerp:
        case t3476ural: raise({kDefence}); break;
        case ru251:
        case m56scorpion:
        case m4sherman: raise({kAgility}); break;
        case tog2:
        case vk1602leopard: raise({kHealth}); break;
        case lekpzm41: bonus[Stat::Reload] -= static_cast<float>(value); break;
        case bison:
        case su26: bonus.Add(Stat::Reload, Truncate(-row.reload * static_cast<float>(value) / 100)); break;
        default: break;
    }
    return bonus;
}

Bonus PanelBonus(const UnitRow& row, const UnitData& unit) {
    Bonus bonus;
    for (int cell = 0; cell < std::ssize(row.PanelSkills); ++cell) {
        const SkillPanelRow* panel =
            LocalDBAccesser::GetInstance()->GetSkillPanelParam(ValueAt(row.PanelSkills, cell));
        // The row's panel ids and the unit's flags run in parallel by cell. A cell counts only
        // when its id has a row and its flag is set.
        if (panel == nullptr || !ValueAt(unit.SkillPanels, cell)) continue;
        bonus.Add(Stat::Vital, panel->Health);
        bonus.Add(Stat::Atk, panel->Atk);
        bonus.Add(Stat::Def, panel->Def);
        bonus.Add(Stat::Agi, panel->Agi);
        bonus.Add(Stat::FuelCost, panel->Fuel);
        bonus.Add(Stat::BulletCost, panel->Bullet);
        bonus.Add(Stat::Reload, panel->ReloadSpeed);
        bonus.Add(Stat::IgnoreArmore, panel->IgnoreArmor);
    }
    return bonus;
}

// Gives 1.5 per cent of the base for each friendship level, and nothing to health. An attack of
// 200 at level 10 gains 200 * 15 * 10 / 1000 = 30.
Bonus FriendshipBonus(const UnitRow& row, int friendshipLevel) {
    constexpr std::int64_t kPerMillePerLevel = 15;
    Bonus bonus;
    for (const GrowingStat& each : {kAttack, kDefence, kAgility}) {
        // The 64-bit constant makes the whole product 64-bit, and dividing last keeps the small
        // shares that an earlier whole division would lose.
        bonus.Add(each.stat, Saturate(row.*each.base * kPerMillePerLevel * friendshipLevel / 1000));
    }
    return bonus;
}

void AddBreakThroughEntry(Bonus& bonus, const UnitRow& row, const std::string& target, int percent) {
    // Matches the target against the table names of the growing stats, so "hp" leads to health.
    const auto* const each = std::ranges::find(kGrowingStats, target, &GrowingStat::name);
    if (each != kGrowingStats.end()) {
        bonus.Add(each->stat, PercentOf(row.*each->base, percent));
    } else if (target == "cost") {
        // A cost improves by falling, so the share is subtracted: 10 per cent of a fuel cost of 50
        // makes the sum 5 lower.
        bonus[Stat::FuelCost] -= static_cast<float>(PercentOf(row.FuelCost, percent));
        bonus[Stat::BulletCost] -= static_cast<float>(PercentOf(row.BulletCost, percent));
    } else if (target != "reload" && target != "null") {
        // The names "reload" and "null" pass silently without a bonus; an unknown one is logged
        // and skipped, and the other entries still count.
        Log::Error("{}", target);
    }
}

Bonus BreakThroughBonus(const UnitRow& row, int count) {
    Bonus bonus;
    // Break-throughs accumulate: a count of 3 applies the entries 0, 1 and 2. A count beyond the
    // row's list stops at its end.
    for (int step = 0; step < count && step < std::ssize(row.BreakThroughs); ++step) {
        const auto* entries =
            LocalDBAccesser::GetInstance()->GetBreakThroughBonus(ValueAt(row.BreakThroughs, step));
        if (entries == nullptr) continue;
        for (int i = 0; i < std::ssize(entries->ParamTargets); ++i) {
            AddBreakThroughEntry(bonus, row, ValueAt(entries->ParamTargets, i),
                                 ValueAt(entries->ParamValues, i));
        }
    }
    return bonus;
}

decltype(UnitStatus::paramArray) BonusGrid(const UnitRow& row, const UnitData& unit) {
    // In the order of `StatusBonusType`, whose last row is the sum.
    decltype(UnitStatus::paramArray) grid{
        BaseStats(row).values,
        LevelBonus(row, StatusUtil::CalcLevel(unit)).values,
        PassiveBonus(row, unit.SkillLevel[skill_slot::kSub]).values,
        PanelBonus(row, unit).values,
        FriendshipBonus(row, FriendShipUtil::CalcLevel(unit)).values,
        BreakThroughBonus(row, unit.breakthroughCount).values,
    };
    // Six rows are given for seven places, so this last one starts as zeros. The loop leaves it
    // out of the sources, or it would be added to itself.
    auto& sum = grid.back();
    for (const auto& source : std::span(grid).first(grid.size() - 1)) {
        std::ranges::transform(sum, source, sum.begin(), std::plus{});
    }
    return grid;
}

}  // namespace

// The storage behind the public spans. All four lists share one index per gun, and resizing one
// later would leave its span dangling.
struct UnitStatus::Guns {
    std::vector<float> calibres;
    std::vector<float> coolTimes;
    std::vector<int> shells;
    std::vector<int> shellsLeft;
};

void UnitStatus::SetData(const UnitData& unitData, int unitId) {
    IsAlly = true;
    UnitId = unitId;
    id = unitData.unit_id;
    SkinIndex = unitData.unitSkinIndex;
    // Skill levels come from the save data, so they are set even when the unit has no table row.
    for (std::size_t slot = 0; slot < Skills.size(); ++slot) Skills[slot].Level = unitData.SkillLevel[slot];

    const UnitRow* row = unitData.GetUnitParam();
    // Without a row the stats keep their defaults, and the unit has no guns and a power score of
    // 0.
    if (row == nullptr) return;
    DataName = row->DataName;
    // The table's plain cost, whereas `Fuel` below includes the bonuses.
    MaxFuel = row->FuelCost;

    paramArray = BonusGrid(*row, unitData);
    const auto total = [this](Stat stat) { return GetParam(StatusBonusType::Final, stat); };
    Vital = MaxVital = Truncate(total(Stat::Vital));
    Atk = Truncate(total(Stat::Atk));
    Def = Truncate(total(Stat::Def));
    Agi = Truncate(total(Stat::Agi));
    Fuel = Truncate(total(Stat::FuelCost));
    BulletCost = Truncate(total(Stat::BulletCost));
    IgnoreArmor = Truncate(total(Stat::IgnoreArmore));
    // The column is a saving in per cent, and the base time counts toward it: slow guns gain a little.
    ReloadTime = row->reload * (100 - total(Stat::Reload)) / 100;

    std::vector<float> calibres;
    std::vector<int> shells;
    for (int weapon = 0; weapon < std::ssize(row->WeaponsCaliber); ++weapon) {
        const int calibre = ValueAt(row->WeaponsCaliber, weapon);
        // An empty mount is skipped together with its ammunition, so the lists stay aligned:
        // calibres of 75, 0 and 37 give two guns, and the second takes the third ammunition entry.
        if (calibre <= 0) continue;
        calibres.push_back(static_cast<float>(calibre));
        shells.push_back(ValueAt(row->Ammos, weapon));
    }
    Arm(std::move(calibres), std::move(shells));
    _CalcPowerScore();
}

void UnitStatus::SetData(const EnemyRow& unitParam, int level) {
    constexpr float kLevelsToDouble = 10;
    constexpr float kCalibre = 90;
    constexpr int kShells = 9999;

    IsAlly = false;
    m_isBoss = unitParam.isBoss;
    id = unitParam.id;
    DataName = unitParam.DataName;

    // Level 0 leaves the table values as they are and level 10 doubles them. At level 5 the factor
    // is 1.5, so 300 health becomes 450.
    const float factor = static_cast<float>(level) / kLevelsToDouble + 1;
    const auto grown = [factor](int base) { return Truncate(factor * static_cast<float>(base)); };
    Vital = MaxVital = grown(unitParam.hp);
    Atk = grown(unitParam.atk);
    Def = grown(unitParam.def);
    Agi = grown(unitParam.agi);
    ReloadTime = unitParam.reload;
    Arm({kCalibre}, {kShells});
    _CalcPowerScore();
}

// Adds firepower to endurance. Attack 100 with a reload of 5 gives 200; health 400, defence 50 and
// agility 50 give 200 * 2 * 1.5 = 600; the score is 800.
void UnitStatus::_CalcPowerScore() {
    const float firepower = static_cast<float>(Atk) * 10 / ReloadTime;
    const float armour = (static_cast<float>(Def) + 50) / 50;
    const float evasion = (static_cast<float>(Agi) + 100) / 100;
    const float endurance = static_cast<float>(Vital) / 2 * armour * evasion;
    PowerScore = SaturatingAdd(Truncate(firepower), Truncate(endurance));
}

void UnitStatus::Arm(std::vector<float> calibres, std::vector<int> shells) {
    // Taken before the list is moved away, which would leave its size unreliable.
    const std::size_t count = calibres.size();
    // Braced initialisers run from left to right, so the full load is copied before the same list
    // is moved into the remaining shells. Cool times start at 0. A new block is made on each call,
    // so copies taken earlier keep their old guns.
    m_guns = std::make_shared<Guns>(
        Guns{std::move(calibres), std::vector<float>(count), shells, std::move(shells)});
    Calibars = m_guns->calibres;
    CoolTimes = m_guns->coolTimes;
    AmmoMax = m_guns->shells;
    AmmoRemain = m_guns->shellsLeft;
}

}  // namespace hexfront
