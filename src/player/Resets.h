#pragma once

#include "engine/core/DateTime.h"

// A game day runs from 05:00 to 05:00.
namespace hexfront {

DateTime NextDailyReset(DateTime now);

/// The coming Monday and the coming 1st. They go by the calendar date alone, so in the small hours of a
/// Monday or a 1st they pass over that same morning.
DateTime NextWeeklyReset(DateTime now);
DateTime NextMonthlyReset(DateTime now);

}  // namespace hexfront
