/*
 * Fills a table that splits each stat by the source of its bonus. The texts beneath the first
 * child are treated as one flat list, row after row, so their order in the scene decides where
 * each figure lands.
 */
#include "units/status/UnitStatusDescriptScript.h"

#include <array>

#include "data/UnitStatus.h"
#include "engine/ui/Text.h"

namespace hexfront {
namespace {

struct StatLine {
    const char* label;
    StatusParamType type;
};

// The order of the entries is the order of the rows.
constexpr std::array<StatLine, 8> kLines{{
    {"HP", StatusParamType::Vital},
    {"火力", StatusParamType::Atk},
    {"装甲", StatusParamType::Def},
    {"回避", StatusParamType::Agi},
    {"燃料", StatusParamType::FuelCost},
    {"弾薬", StatusParamType::BulletCost},
    {"リロード速度", StatusParamType::Reload},
    {"装甲無視率", StatusParamType::IgnoreArmore},
}};

constexpr auto kSources = static_cast<std::size_t>(StatusBonusType::Count);
/// The header row, and a label with a figure from each source on every line.
constexpr auto kCells = static_cast<int>(1 + kSources + kLines.size() * (1 + kSources));

}  // namespace

void UnitStatusDescriptScript::Describe(Fields<UnitStatusDescriptScript>& fields) {
    // Asks for as many texts as SetStatus walks through. With three sources that would be 4 header
    // cells and 8 rows of 4, or 36.
    fields.Checks(TakesWithin<Text>(Own().FirstChild(), kCells));
}

void UnitStatusDescriptScript::SetStatus(const UnitStatus& status) {
    const std::vector<Ref<Text>> cells = GetObject().Child(0)->GetAllInChildren<Text>();
    // Skips the header row, which is one corner cell and one cell for each source.
    std::size_t next = 1 + kSources;
    for (const StatLine& line : kLines) {
        cells.at(next++)->SetText(line.label);
        for (std::size_t source = 0; source < kSources; ++source) {
            // The columns follow the numeric order of StatusBonusType, so reordering that enum
            // moves figures under other headings.
            const float value = status.GetParam(static_cast<StatusBonusType>(source), line.type);
            // A discount of nothing must not read "-0".
            cells.at(next++)->SetText(fmt::format("{:.7g}", value == 0 ? 0 : value));
        }
    }
}

}  // namespace hexfront
