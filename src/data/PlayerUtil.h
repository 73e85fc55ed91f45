#pragma once

namespace hexfront {

/// The player's level, which starts at 1 and has no cap.
class PlayerUtil {
public:
    static int CalcLevel(int exp);

    /// The experience gathered inside the current level, and all that the level takes.
    static int CalcHasExp(int exp);
    static int CalcNeedExp(int exp);
};

}  // namespace hexfront
