#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Table.h"

namespace hexfront {

/// By a quest's `bgm`.
inline constexpr std::array kBattleMusic{"Crimson_Dance", "donthero", "lastwar"};

/// A quest. The id is the row's index; row 0 holds the endless mode's board and waves.
struct QuestRow {
    static void Describe(Fields<QuestRow>& fields);

    int id = 0;
    int TriggerId = 0;  ///< The quest that must be cleared first, or 0.
    bool IsLock = false;
    std::string QuestName;
    std::string QusetSubName;
    std::string MapData;  ///< The board, as the JSON text of a `MapData`.
    int bgm = 0;
    int beginTalkId = 0;  ///< A row of the talk table, or -1.
    int endTalkId = 0;    ///< Likewise.
    int baseLevel = 0;
    int BasePlayerExp = 0;
    int BaseUnitExp = 0;
    std::string QuestData;
    std::string Rewards;
    std::vector<std::string> Waves;  ///< For each wave, enemy ids joined by commas.
};

using Entity_QuestData = Table<QuestRow>;

}  // namespace hexfront
