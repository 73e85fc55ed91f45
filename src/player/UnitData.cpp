/*
 * Stores a unit and finds its table rows, which are looked up anew on each call by `unit_id` and
 * `unitSkinIndex`, so a change to either shows at once.
 */
#include "player/UnitData.h"

#include "data/LocalDBAccesser.h"
#include "data/UnitStatus.h"

namespace hexfront {

void UnitData::Describe(Fields<UnitData>& fields) {
    fields.Add("unit_id", &UnitData::unit_id)
        .Add("unitSkinIndex", &UnitData::unitSkinIndex)
        .Add("exp", &UnitData::exp)
        .Add("friendShipPoint", &UnitData::friendShipPoint)
        .Add("breakthroughCount", &UnitData::breakthroughCount)
        .Add("isEnable", &UnitData::isEnable)
        .Add("SkillPanels", &UnitData::SkillPanels)
        .Add("SkillLevel", &UnitData::SkillLevel);
}

const UnitRow* UnitData::GetUnitParam() const {
    return LocalDBAccesser::GetInstance()->GetUnitParam(unit_id);
}

const UnitSkinRow* UnitData::GetUnitSkin() const {
    return LocalDBAccesser::GetInstance()->GetUnitSkin(unit_id, unitSkinIndex);
}

UnitStatus UnitData::CalcStatus() const {
    UnitStatus status;
    status.SetData(*this, unit_id);
    return status;
}

void Codec<UnitData>::Read(const Value& value, UnitData& unit, Reader& reader) {
    Fields<UnitData>::Get().Read(value, unit, reader);
}

// A slot that is not enabled becomes an empty Value, so whatever experience, skin or skills it
// holds are not stored.
Value Codec<UnitData>::Write(const UnitData& unit) {
    return unit.isEnable ? Fields<UnitData>::Get().Write(unit) : Value{};
}

}  // namespace hexfront
