/*
 * Keeps a date as one count of milliseconds from midnight of 1 January of the year 1, and converts
 * it to and from calendar parts and text. `Parse` runs a scanner over the trimmed text from left
 * to right; a mismatch is remembered rather than acted on, so the outcome is judged once at the
 * end. The getters go the other way: they split the count into whole days and a remainder within
 * the day, and leave the calendar to chrono.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace hexfront {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kMinimum = chrono::year{1} / 1 / 1;

/// Takes a date text apart from the left. After one mismatch it stays failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    // A miss changes neither the text nor the good flag, so this can probe for optional parts;
    // `Expect` is the form that fails the scan.
    bool Accept(std::string_view anyOf) {
        if (m_rest.empty() || anyOf.find(m_rest.front()) == std::string_view::npos) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    void Expect(std::string_view anyOf) { m_isGood = Accept(anyOf) && m_isGood; }

    // When nothing but digits is left the search gives `npos`, so `most` becomes the limit and
    // `substr` stops at the end of the text. An empty run fails the scan.
    std::string_view Digits(std::size_t most) {
        const std::string_view digits =
            m_rest.substr(0, std::min(most, m_rest.find_first_not_of("0123456789")));
        m_rest.remove_prefix(digits.size());
        m_isGood = m_isGood && !digits.empty();
        return digits;
    }

    int Number(std::size_t mostDigits, int low, int high) {
        const int number = ParseInt(Digits(mostDigits)).value_or(low);
        m_isGood = m_isGood && number >= low && number <= high;
        return number;
    }

    bool IsAtEnd() const { return m_rest.empty(); }
    bool IsGood() const { return m_isGood; }

private:
    std::string_view m_rest;
    bool m_isGood = true;
};

DateTime::Duration ScanTimeOfDay(Scanner& scan) {
    DateTime::Duration time = chrono::hours{scan.Number(2, 0, 23)};
    scan.Expect(":");
    time += chrono::minutes{scan.Number(2, 0, 59)};
    if (scan.Accept(":")) time += chrono::seconds{scan.Number(2, 0, 59)};
    if (scan.Accept(".,")) {
        std::string thousandths(scan.Digits(std::string_view::npos));
        // Pads or cuts to exactly three digits: "5" becomes 500 ms and "123456" becomes 123 ms,
        // cut off rather than rounded.
        thousandths.resize(3, '0');
        time += chrono::milliseconds{ParseInt(thousandths).value_or(0)};
    }
    return time;
}

void SkipZone(Scanner& scan) {
    if (scan.Accept("Z") || !scan.Accept("+-")) return;
    scan.Number(2, 0, 23);
    // Minutes are required after a colon or when text remains, so "+05", "+0530" and "+05:30" all
    // pass.
    if (scan.Accept(":") || !scan.IsAtEnd()) scan.Number(2, 0, 59);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The months are added while the date is still year, month and day, which is calendar
    // arithmetic; on `sys_days` a month would be an average length. Days are added afterwards as
    // plain time, so 30 February 2023 becomes 2 March.
    const chrono::sys_days first = chrono::year{year} / 1 / 1 + chrono::months{month - 1};
    m_sinceMinimum = first - kMinimum + chrono::days{day - 1} + chrono::hours{hour} +
                     chrono::minutes{minute} + chrono::seconds{second};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scan(Trim(text));
    const int year = scan.Number(4, 1, 9999);
    scan.Expect("/-");
    const int month = scan.Number(2, 1, 12);
    scan.Expect("/-");
    const int day = scan.Number(2, 1, 31);

    DateTime time(year, month, day);
    if (scan.Accept(" T")) {
        time += ScanTimeOfDay(scan);
        SkipZone(scan);
    }
    // A day that its month lacks has carried over into the next.
    if (!scan.IsGood() || !scan.IsAtEnd() || time.Day() != day) return std::nullopt;
    return time;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

bool DateTime::IsWritable() const {
    // `Parse` takes at most four digits for the year.
    constexpr int kFirstUnwritableYear = 10'000;
    return *this >= DateTime{} && *this < DateTime(kFirstUnwritableYear, 1, 1);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day{Days()}.year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{Days()}.month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{Days()}.day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay().hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay().minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay().seconds().count());
}

int DateTime::Weekday() const {
    return static_cast<int>(chrono::weekday{Days()}.iso_encoding());
}

DateTime DateTime::Date() const {
    return DateTime{} + (Days() - kMinimum);
}

chrono::sys_days DateTime::Days() const {
    // Rounds down rather than towards zero, so one millisecond before the minimum belongs to the
    // day before, at 23:59:59.999, and the time of day is never negative.
    return kMinimum + chrono::floor<chrono::days>(m_sinceMinimum);
}

chrono::hh_mm_ss<DateTime::Duration> DateTime::TimeOfDay() const {
    return chrono::hh_mm_ss{*this - Date()};
}

}  // namespace hexfront
