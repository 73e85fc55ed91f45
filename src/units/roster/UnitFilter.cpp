/*
 * Decides for one row whether its class and its country are switched on, by turning the table's
 * strings into indexes of the flags. A string that is not recognised is logged and the unit
 * passes. The position serves only the log.
 */
#include "units/roster/UnitFilter.h"

#include "data/Bounded.h"
#include "data/UnitType.h"
#include "engine/core/Log.h"

namespace hexfront {
namespace {

// A code's place here is its index in `m_sortCountries`, so "ge" reads flag 2. Reordering this
// list would rebind the flags.
constexpr std::array<std::string_view, 7> kCountries{"usa", "ussr", "ge", "eu", "fl", "cn", "jp"};

bool PassUnknown(const UnitRow& row, std::size_t position) {
    Log::Error("{} {}", row.Types, position);
    return true;
}

}  // namespace

bool UnitFilter::PassesType(const UnitRow& row, std::size_t position) const {
    const UnitType type = ToUnitType(row.Types);
    if (type == UnitType::None) return PassUnknown(row, position);
    if (IsPlane(type)) {
        Log::Warning("{} {}", row.Types, position);
        return true;
    }
    return m_sortTypes[static_cast<std::size_t>(type)];
}

bool UnitFilter::PassesCountry(const UnitRow& row, std::size_t position) const {
    // Only the first entry of the row's countries counts.
    const auto* const country = std::ranges::find(kCountries, ValueAt(row.Countries, 0));
    if (country == kCountries.end()) return PassUnknown(row, position);
    return m_sortCountries[static_cast<std::size_t>(country - kCountries.begin())];
}

}  // namespace hexfront
