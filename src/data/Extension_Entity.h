#pragma once

#include <string>

namespace hexfront {

struct BreakThroughBonusRow;
struct QuestRow;
struct SkillRow;

/// What the player is told of a row, where no table stores it.
class Extension_Entity {
public:
    static std::string ToDescriptText(const BreakThroughBonusRow& param);
    /// With the skills that it chains into.
    static std::string ToDescriptText(const SkillRow& param);

    static int GetWaveCount(const QuestRow& p);
};

}  // namespace hexfront
