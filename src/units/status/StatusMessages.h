#pragma once

#include <string_view>

#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/sound/SeManager.h"

namespace hexfront {

/// Stands for whatever the player cannot know of a unit that is not owned yet.
inline constexpr const char* kUnknownText = "???";
inline constexpr std::string_view kShortOfMaterials = "必要な素材が足りません";

/// Tells the player why a press did nothing.
inline void RefuseGrowth(std::string_view reason) {
    SeManager::GetInstance()->PlayCancel();
    NoticeWindowManager::GetInstance()->AddMessage(reason);
}

}  // namespace hexfront
