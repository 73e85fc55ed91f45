/*
 * Looks for values in the unit, look, skill, card, panel, bonus and enemy tables that contradict
 * each other or that would promise the player something the game does not do. CheckUnits is the
 * way in: it walks one table after another and hands single rows to the smaller checks. Findings
 * go through the row's Require methods, whose result is ignored unless a later test depends on it,
 * so one bad field does not keep the rest of the row from being checked. The templates serve rows
 * of different tables that share field names.
 */
#include <set>

#include "data/Ids.h"
#include "data/UnitType.h"
#include "pack/checks/tables/TableCheck.h"
#include "player/UnitData.h"

namespace hexfront::pack {
namespace {

using Unit = SourceRow<UnitRow>;

// One more than the highest level, so that a list of this size still has an entry at index
// kMaxSkillLevel.
constexpr std::size_t kSkillLevels = UnitData::kMaxSkillLevel + 1;
constexpr std::size_t kBoardSkills = skill_slot::kCount;
constexpr std::size_t kPanelCells = 36;
constexpr int kTopRarity = 5;
constexpr int kLastSkillTarget = 3;
constexpr int kAloneTrigger = 2;
constexpr int kPlainShot = 100;
constexpr int kMaterialSets = 4;

template <class Row>
void CheckVehicle(const SourceRow<Row>& row) {
    row.Require(ToUnitType(row.Types) != UnitType::None, "Types", "\"{}\" is no vehicle class", row.Types);
}

template <class Row>
void CheckFighter(const SourceRow<Row>& row) {
    row.RequirePositive(row.hp, "hp");
    row.RequirePositive(row.atk, "atk");
    row.RequirePositive(row.reload, "reload");
}

/// An effect on any other stat would be described to the player, and change nothing.
template <class Row>
void CheckStatEffects(const SourceRow<Row>& row, std::initializer_list<const char*> stats) {
    row.Require(row.ParamValues.size() == row.ParamTargets.size(), "ParamValues",
                "needs one value for each of ParamTargets");
    // The targets are tested even when the counts above differ. "null" passes for every kind of
    // row, whatever stats the caller allows.
    for (const std::string& stat : row.ParamTargets) {
        row.Require(stat == "null" || IsOneOf(stat, stats), "ParamTargets",
                    "\"{}\" would be shown but change nothing", stat);
    }
}

void CheckProfile(const Tables& tables, const Unit& unit) {
    CheckVehicle(unit);
    unit.RequireRange(unit.Rarity, "Rarity", 1, kTopRarity);
    // The test for an empty list comes first because front() needs an element. Only the first
    // country is compared; those after it may be anything.
    unit.Require(!unit.Countries.empty() &&
                     IsOneOf(unit.Countries.front(), {"usa", "ussr", "ge", "eu", "fl", "cn", "jp"}),
                 "Countries", "must begin with a country that the unit filter knows");
    unit.Require(!unit.WeaponsViewName.empty() && !unit.WeaponsCaliber.empty(), "WeaponsViewName",
                 "the spec sheet needs a weapon and its calibre");
    // More ammos than calibres pass, fewer do not: two calibres need at least two entries.
    unit.Require(unit.Ammos.size() >= unit.WeaponsCaliber.size(), "Ammos", "needs an entry for each calibre");
    unit.Require(!unit.Skins.empty(), "Skins", "needs a base look");
    for (const int id : unit.Skins) {
        // HasLook goes first, so that At() is only followed for a look that exists. After a
        // failure the loop moves on, because the test below reads the same row.
        if (!unit.Require(tables.HasLook(id) && tables.looks.At(id)->UnitId == unit.id, "Skins",
                          "look {} is none of this unit's", id))
            continue;
        const bool isBase = tables.looks.At(id)->SkinDataName == "default";
        // Both sides must agree. With Skins {7, 8}, look 7 has to be "default" and look 8 must not
        // be.
        unit.Require(isBase == (id == unit.Skins.front()), "Skins",
                     "the \"default\" look comes first, and only once");
    }
}

void CheckOwnSkills(const Unit& unit) {
    const std::pair<std::string_view, std::size_t> perLevel[]{
        {"SkillT", unit.SkillT.size()},
        {"SkillValue1", unit.SkillValue1.size()},
        {"SkillValue2", unit.SkillValue2.size()},
        {"SkillValue3", unit.SkillValue3.size()},
        {"NormalSkillT", unit.NormalSkillT.size()},
        {"NormalSkillValue1", unit.NormalSkillValue1.size()},
        {"NormalSkillValue2", unit.NormalSkillValue2.size()},
        {"SubSkillT", unit.SubSkillT.size()},
        {"SubSkillV1", unit.SubSkillV1.size()},
    };
    for (const auto& [field, size] : perLevel) {
        // Only a list that is too short is reported; entries beyond the last level do no harm to
        // this test.
        unit.Require(size >= kSkillLevels, field, "too short for {} skill levels", kSkillLevels);
    }
    unit.Require(IsOneOf(unit.NormalSkillTrigger, {"", "attack", "attacktarget", "damage", "move"}),
                 "NormalSkillTrigger", "\"{}\" never happens", unit.NormalSkillTrigger);
    unit.Require(IsOneOf(unit.SubSkillTrigger, {"", "passive", "begin", "attacktrigger", "avoid", "result"}),
                 "SubSkillTrigger", "\"{}\" never happens", unit.SubSkillTrigger);
}

void CheckGrowth(const Tables& tables, const Unit& unit) {
    unit.Require(unit.Skills.size() <= kBoardSkills, "Skills", "a unit has room for {}", kBoardSkills);
    for (const int id : unit.Skills) unit.Require(tables.HasSkill(id), "Skills", "there is no skill {}", id);

    unit.Require(unit.PanelSkills.size() == kPanelCells, "PanelSkills", "the panel has {} cells",
                 kPanelCells);
    for (const int id : unit.PanelSkills) {
        // Row 0 is refused as well as negative ids, so a cell cannot be left blank by pointing it
        // there.
        unit.Require(id > 0 && id < tables.panels.Count(), "PanelSkills", "there is no panel row {}", id);
    }

    // A unit climbs from its own rarity to the top one: rarity 3 needs 5 - 3 = 2 entries, rarity 5
    // none. A rarity of 6, which CheckProfile has already reported, gives -1 and matches no list;
    // the signed size from std::ssize keeps that comparison right.
    const int steps = kTopRarity - unit.Rarity;
    unit.Require(std::ssize(unit.BreakThroughs) == steps, "BreakThroughs", "rarity {} leaves {} steps",
                 unit.Rarity, steps);
    for (const int id : unit.BreakThroughs) {
        unit.Require(tables.bonuses.At(id) != nullptr, "BreakThroughs", "there is no bonus {}", id);
    }

    for (const std::string& liked : unit.LikeGifts) {
        // One gift of the liked type is enough, and items that are no gifts do not count. "none"
        // passes without a search.
        const auto isLiked = [&](const ItemRow& item) {
            return item.type == item_type::kGift && Contains(item.GiftType, liked);
        };
        unit.Require(liked == "none" || std::ranges::any_of(tables.items, isLiked), "LikeGifts",
                     "no gift is of the type \"{}\"", liked);
    }
}

// The way back of the Skins test in CheckProfile. That one follows a unit's list to its looks,
// this one follows a look to its unit, so a look that no unit lists is found too.
void CheckLook(const Tables& tables, const SourceRow<UnitSkinRow>& look) {
    const Unit* unit = tables.units.At(look.UnitId);
    // The unit pointer may be null, so the names are compared only once this has held.
    if (look.Require(unit != nullptr && Contains(unit->Skins, look.id), "UnitId",
                     "unit {} does not list this look", look.UnitId)) {
        look.Require(look.DataName == unit->DataName, "DataName", "its unit's is \"{}\"", unit->DataName);
    }
    look.RequirePositive(look.Stand_Scale, "Stand_Scale");
}

/// A chain that is longer than the table has come back to one of its skills.
bool ChainLoops(const Tables& tables, const SkillRow& first) {
    int id = first.connectSkillId;
    // Without a loop, the skills after the first are fewer than the table's rows, so the walk
    // meets a missing id in time. With three rows, 1 to 2 to 3 to -1 stops at the third step,
    // while 1 to 2 to 1 uses up all three and counts as a loop.
    for (int step = 0; step < tables.skills.Count(); ++step) {
        if (!tables.HasSkill(id)) return false;
        id = tables.skills.At(id)->connectSkillId;
    }
    return true;
}

void CheckBoardSkill(const Tables& tables, const SourceRow<SkillRow>& skill) {
    skill.RequireRange(skill.Target, "Target", 0, kLastSkillTarget);
    CheckStatEffects(skill, {"atk", "def", "agi"});
    // A link to a missing skill is reported here. ChainLoops takes it for the end of the chain, so
    // it does not complain a second time.
    skill.Require(skill.connectSkillId == -1 || tables.HasSkill(skill.connectSkillId), "connectSkillId",
                  "there is no skill {}; -1 ends a chain", skill.connectSkillId);
    skill.Require(!ChainLoops(tables, skill), "connectSkillId", "the chain loops");

    // A fastAttack of 100 with a count of 2 passes; 100 with a count of 0 fails, and so does 150
    // with any count.
    const bool firesAsTold =
        skill.fastAttack == 0 || (skill.fastAttack == kPlainShot && skill.fastAttackCount > 0);
    // Each entry pairs a field with whether its value is one that the battle honours. A passive
    // skill must have kAloneTrigger as its specialTrigger, any other skill 0.
    const std::pair<std::string_view, bool> carriedOut[]{
        {"fastAttack", firesAsTold},
        {"specialTrigger", skill.specialTrigger == (skill.IsPassive ? kAloneTrigger : 0)},
        {"triggerCountry", skill.triggerCountry == "null"},
        {"killUnit", !skill.killUnit},
        {"criticalRezist", skill.criticalRezist == 0},
        {"supportFire", skill.supportFire == 0},
        {"isStealth", !skill.isStealth},
        {"isHate", !skill.isHate},
        {"isTarget", !skill.isTarget},
        {"dontMove", !skill.dontMove},
        {"cantAttack", !skill.cantAttack},
    };
    for (const auto& [field, holds] : carriedOut) {
        skill.Require(holds, field, "would be described, but the battle does not carry it out");
    }
}

}  // namespace

void CheckUnits(const Tables& tables) {
    // Holds views of the names, not copies, so the rows must stay in place while the loop runs.
    std::set<std::string_view> dataNames;
    for (const Unit& unit : tables.units) {
        unit.Require(dataNames.insert(unit.DataName).second, "DataName", "another unit has this name");
        CheckProfile(tables, unit);
        // A disabled unit still needs a name of its own and a sound profile; its fighting values,
        // skills and growth may be unfinished.
        if (!unit.Enable) continue;
        CheckFighter(unit);
        // One positive calibre is enough: {0, 75} passes, {0, 0} does not.
        unit.Require(std::ranges::any_of(unit.WeaponsCaliber, [](int calibre) { return calibre > 0; }),
                     "WeaponsCaliber", "a unit without a gun never fires");
        CheckOwnSkills(unit);
        CheckGrowth(tables, unit);
    }
    for (const auto& look : tables.looks) {
        if (look.id > 0) CheckLook(tables, look);
    }
    for (const auto& skill : tables.skills) {
        if (skill.id > 0) CheckBoardSkill(tables, skill);
    }
    for (const auto& card : tables.cards)
        card.Require(tables.HasSkill(card.id), "id", "there is no skill {} to give", card.id);
    for (const auto& cell : tables.panels) {
        if (cell.id > 0) cell.RequireRange(cell.SkillType, "SkillType", 1, kMaterialSets);
    }
    // Bonuses may also change hp and cost, which CheckBoardSkill does not accept for a skill.
    for (const auto& bonus : tables.bonuses) CheckStatEffects(bonus, {"hp", "atk", "def", "agi", "cost"});
    for (const auto& enemy : tables.enemies) {
        CheckVehicle(enemy);
        CheckFighter(enemy);
    }
}

}  // namespace hexfront::pack
