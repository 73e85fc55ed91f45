#pragma once

#include <array>

#include "data/Bounded.h"

namespace hexfront {

/// Whom a board skill is used on.
enum class SkillTargetType { None = -1, Mine, AllyAll, Enemy, EnemyAll, Position, AllAlly, AllEnemy, Count };

/// The kind that a skill row's `Target` stands for.
inline SkillTargetType ToSkillTargetType(int target) {
    using enum SkillTargetType;
    constexpr std::array kKinds{Mine, Enemy, AllyAll, EnemyAll, None, Position};
    const SkillTargetType* kind = ElementAt(kKinds, target);
    return kind != nullptr ? *kind : None;
}

}  // namespace hexfront
