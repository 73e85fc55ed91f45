#pragma once

#include "engine/core/DateTime.h"

// A game day runs from 05:00 to 05:00.
namespace hexfront {

DateTime NextDailyReset(DateTime now);

/// The coming Monday and the coming 1st. They go by the calendar date alone, so in the small hours of a
/// Monday or a 1st they pass over that same morning.
DateTime NextWeeklyReset(DateTime now);
DateTime NextMonthlyReset(DateTime now);

/// Whether a time that the save took from the server lies further ahead of `now` than a clock that ran fast
/// could have put it. Only a wrong server time puts it there.
bool IsBeyondDrift(DateTime kept, DateTime now);

/// Whether a stored reset is due at `now`: once its time has come, and also while it lies further ahead than
/// its rule could have placed it from `now`, even by a clock that ran a day fast. Only a wrong server time
/// puts a reset there, and it would hold the period back for as long as it stayed.
bool IsDailyResetDue(DateTime next, DateTime now);
bool IsWeeklyResetDue(DateTime next, DateTime now);
bool IsMonthlyResetDue(DateTime next, DateTime now);

/// Whether the save could write all three of the resets that follow `now`. At the far end of the calendar
/// one of them falls in a year that no date text holds.
bool HasWritableResets(DateTime now);

}  // namespace hexfront
