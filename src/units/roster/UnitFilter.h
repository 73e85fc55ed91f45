#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "data/tables/Entity_UnitParam.h"

namespace hexfront {

/// Which vehicle classes and countries the unit grid shows. A unit of a class or a country that has no flag
/// is always shown.
class UnitFilter {
public:
    UnitFilter() {
        m_sortTypes.fill(true);
        m_sortCountries.fill(true);
    }

    /// Moves the units that pass to the front in the order of their ids, and answers how many they are.
    /// `rowOf` gives a unit's row.
    template <class Unit, class RowOf>
    int Apply(std::vector<Unit>& units, RowOf rowOf) const {
        std::size_t shown = units.size();
        for (const auto passes : {&UnitFilter::PassesType, &UnitFilter::PassesCountry}) {
            for (std::size_t i = 0; i < shown;) {
                if ((this->*passes)(*rowOf(units[i]), i)) {
                    ++i;
                } else {
                    std::swap(units[i], units[--shown]);
                }
            }
        }
        std::ranges::stable_sort(std::span(units).first(shown), {},
                                 [&](Unit unit) { return rowOf(unit)->id; });
        return static_cast<int>(shown);
    }

    /// In the order of `UnitType`. Those of the planes are not read.
    std::array<bool, 8> m_sortTypes{};
    std::array<bool, 7> m_sortCountries{};

private:
    bool PassesType(const UnitRow& row, std::size_t position) const;
    bool PassesCountry(const UnitRow& row, std::size_t position) const;
};

}  // namespace hexfront
