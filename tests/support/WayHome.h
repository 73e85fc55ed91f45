#pragma once

#include "drive/Driver.h"

namespace hexfront {

/// Whether the home screen is up and free: no talk, dialog or loading stands in front of its menu.
bool IsHomeFree();

/// Who may come out of the login.
enum class Player {
    Anyone,
    /// The one whose save is stored: asking for a name would mean that it did not load.
    Known,
};

/// Leads a player who has lost their way home, as a person would and with nothing else: answers the questions
/// and retries, closes what is open, gives up a battle, and goes back or home. A save still in the tutorial
/// plays the tutorial to its end, which is at home. Throws a `drive::Failure` with what it saw when home
/// stays out of reach.
void FindTheWayHome(drive::Driver& driver, Player player = Player::Anyone);

}  // namespace hexfront
