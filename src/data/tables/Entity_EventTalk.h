#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace hexfront {

/// A talk script that plays once. The id is the row's index and its seen-flag in the save.
struct EventTalkRow {
    static void Describe(Fields<EventTalkRow>& fields);

    int id = 0;
    std::string Name;
    bool CanSkip = false;
};

using Entity_EventTalk = Table<EventTalkRow>;

}  // namespace hexfront
