#pragma once

#include <string>

// The little that a unit's status needs of the battle, which supplies it.
namespace hexfront {

struct SkillRow;

/// A unit on the board, as far as it shows a skill taking effect.
class SkillPerformer {
public:
    /// The cut-in banner, for this unit.
    virtual void BeginSkillEffect(const SkillRow& skill) = 0;
    /// The ring under the unit.
    virtual void PlaySkillEffect() = 0;
    /// Its speech line.
    virtual void AddSerif(const std::string& text) = 0;

protected:
    ~SkillPerformer() = default;
};

/// The battle's controller.
class BattlePhase {
public:
    /// Whether the simulation is running.
    virtual bool IsGameMode() const = 0;

protected:
    ~BattlePhase() = default;
};

}  // namespace hexfront
