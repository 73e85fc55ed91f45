// The server's time, "date.php", which the same reader takes as the save's date mirrors.
#include <chrono>

#include "FuzzEngine.h"
#include "player/ConnectionManager.h"
#include "player/Resets.h"

using namespace hexfront;
using namespace std::chrono_literals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const std::optional<DateTime> now = DateTime::Parse(text);
    if (!now) return 0;
    fuzz::Require(now->IsWritable(), "a date that was read can be written");

    const std::optional<DateTime> mirrored = DateTime::Parse(now->ToString());
    // The written form drops the fraction of a second, so the mirror may be earlier than the date
    // by less than a second, but never later.
    fuzz::Require(mirrored && *mirrored <= *now && *now - *mirrored < 1s,
                  "a date's mirror reads back as that date to the second");

    // The limits for week and month leave a day to spare. At exactly five the next daily reset is
    // a full 24 hours away, which is why the limit itself is allowed.
    const struct {
        DateTime next;
        DateTime::Duration longest;
    } resets[]{
        {NextDailyReset(*now), 24h},
        {NextWeeklyReset(*now), std::chrono::days{8}},
        {NextMonthlyReset(*now), std::chrono::days{32}},
    };
    // Parse takes more dates than the server time reader does; only for those that both take must
    // the resets survive being saved.
    const bool isServerTime = ConnectionManager::ReadServerTime(text).has_value();
    for (const auto& [next, longest] : resets) {
        fuzz::Require(next > *now && next - *now <= longest && next.Hour() == 5 && next.Minute() == 0,
                      "a period ends at five, after now and within its length");
        fuzz::Require(!isServerTime || DateTime::Parse(next.ToString()) == next,
                      "the resets of a server time that is taken read back from the save");
    }
    return 0;
}
