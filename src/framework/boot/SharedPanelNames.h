#pragma once

#include <string_view>

// The templates of the panels that the boot builds once for the whole run. The boot says in which order,
// and the app what each must carry for the game to run on it.
namespace hexfront::shared_panel {

inline constexpr std::string_view kItemValueList = "ItemValueList";
inline constexpr std::string_view kCharaGetWindow = "CharaGetWindow";
inline constexpr std::string_view kPlatoonList = "PlatoonList";
inline constexpr std::string_view kUnitList = "UnitList";
inline constexpr std::string_view kSceneNameText = "SceneNameText";
inline constexpr std::string_view kBackButton = "BackButton";
inline constexpr std::string_view kTalkSystem = "TalkSystem";
inline constexpr std::string_view kSelectWindow = "SelectWindow";
inline constexpr std::string_view kWindowManager = "WindowManager";
inline constexpr std::string_view kNoticeWindowManager = "NoticeWindowManager";
inline constexpr std::string_view kMaskImage = "MaskImage";
inline constexpr std::string_view kOuterImage = "OuterImage";
inline constexpr std::string_view kTouchEffect = "TouchEffect";

}  // namespace hexfront::shared_panel
