#pragma once

#include "engine/task/Task.h"

namespace hexfront {

/// What the server's version check allows.
enum class VersionVerdict {
    Play,
    /// The resources stay older than the server asks for, though the game has restarted for them. The login
    /// goes no further, but a store may still be written, as it is before a restart.
    ResourcesBehind,
    /// Nothing may go on, and nothing is stored.
    Stop,
};

/// Asks the server whether this app and its resources may still play, tells the player if not, and acts on
/// it. Unless the answer is `Play`, the player has been told why and the title is opening.
///
/// Stale resources restart the game and answer `Play`, so that a store can still be made in the same step.
/// That happens once for each version that the server asks for in a run: a restart that did not bring the
/// resources up is repeated only once the server's manifest has come up to that version.
TaskOf<VersionVerdict> CheckVersionCor();

}  // namespace hexfront
