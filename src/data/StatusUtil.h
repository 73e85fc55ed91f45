#pragma once

#include <string>

namespace hexfront {

struct UnitData;

/// A unit's level, which starts at 1, and the texts of her skills.
class StatusUtil {
public:
    static constexpr int limitLevel = 50;

    static int CalcLevel(int exp);
    static int CalcLevel(const UnitData& data);

    /// The experience gathered inside the current level, and all that the level takes. Both are 0 at the cap.
    static int CalcHasExp(int exp);
    static int CalcNeedExp(int exp);

    /// The total that reaches the cap, and the total that reaches level `v`.
    static int GetMaxExp() { return CalcNeedExpForLevel(limitLevel); }
    static int CalcNeedExpForLevel(int v);
    /// What it takes to leave level `v`.
    static int CalcNextExp(int v);

    /// Of the unit `id` and her `skill_slot` `i`; empty when there is no such unit or slot.
    static std::string GetSkillName(int id, int i);
    static std::string GetSkillDescript(int id, int i, int level);
};

}  // namespace hexfront
