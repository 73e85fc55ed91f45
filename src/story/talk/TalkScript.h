#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The format of talk scripts: one command a line, its fields separated by commas. The talk player and the
// content check both read it through `ParseTalkScript`.
namespace hexfront {

/// Each is spelt in a script exactly as it is here.
// clang-format off
enum class TalkWord {
    Talk, Set, StandImage, Anim, AnimExit, Still, MoveStill, Shake, TransitionIn, TransitionOut, BlackOut,
    Wait, BGM, BGMStop, SE, Look, SetCameraPosX, Lock, UnLock, LockUI, UnLockUI, AddUnit, HideUnit,
    TutorialBattle, AutoOff, WaitTrigger, ScenarioFlag, GoBattle, GoScene, BlockWindow, HideBlockWindow,
    HideMessage, TutorialEnd, InitEnd, StandUp, Sit, SetPosX, Down,
};
// clang-format on

inline constexpr int kNameSlotCount = 10;
inline constexpr int kStandPictureCount = 2;

/// The object whose x `SetCameraPosX` takes when it is given this word in place of a number.
inline constexpr std::string_view kCameraTarget = "player";

struct TalkField {
    std::string text;
    /// What the text stands for, in a field that takes a whole or a decimal number.
    int whole = 0;
    float decimal = 0;
};

struct TalkCommand {
    /// Counted from 1.
    int line = 0;
    TalkWord word = TalkWord::InitEnd;
    /// Those after the word.
    std::array<TalkField, 3> fields;
    /// Why the line cannot run; empty when it is sound.
    std::string fault;
};

struct TalkScript {
    std::vector<TalkCommand> commands;
    /// The lines that the player passes over in silence: unknown words, and whatever follows an empty line.
    std::vector<int> ignoredLines;
    /// Whether a line is passed over after the last command and before the end. The player still waits
    /// there for an awaited trigger before it ends.
    bool hasIgnoredTail = false;
};

TalkScript ParseTalkScript(std::string_view text);

/// The name on the speech panel for a speaker's key; empty for a key that has none.
std::string_view SpeakerLabel(std::string_view key);

}  // namespace hexfront
