#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace hexfront {

/// How a screen is built. The row's index is the screen's `SceneLoader::Scene` value.
struct SceneRow {
    static void Describe(Fields<SceneRow>& fields);

    std::string id;
    std::string dataName;  ///< The screen's template.
    bool IsUnitList = false;
    int UnitListSize = 0;
    bool IsLibrary = false;
    bool IsBackButton = false;
    bool IsSceneName = false;
    bool IsLoadScene = false;  ///< The screen brings an engine scene of its own.
    bool IsPlatoon = false;
    bool IsBlackOut = false;
    std::string Name;
    std::string BackGround;  ///< The name of a `BackGroundType` value.
};

using Entity_Scene = Table<SceneRow>;

}  // namespace hexfront
