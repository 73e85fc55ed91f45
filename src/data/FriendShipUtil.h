#pragma once

namespace hexfront {

struct UnitData;

/// A unit's friendship level, which starts at 0.
class FriendShipUtil {
public:
    static constexpr int limitLevel = 10;

    static int CalcLevel(int exp);
    static int CalcLevel(const UnitData& data);

    /// The points inside the current level; at the cap, those beyond it.
    static int CalcHasPoint(int exp);
    /// All that the current level takes; 0 at the cap.
    static int CalcNeedRemainPoint(int exp);
    /// What it takes to leave `level`.
    static int CalcNeedNextLevelPoint(int level);

    /// The total that reaches the cap.
    static int GetMaxExp();
    static bool IsLimitLevelExp(int exp) { return CalcLevel(exp) >= limitLevel; }
    static bool IsOverExp(int friendShipPoint) { return friendShipPoint > GetMaxExp(); }
};

}  // namespace hexfront
