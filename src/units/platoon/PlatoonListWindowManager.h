#pragma once

#include "framework/screens/UIBaseScript.h"
#include "player/PlatoonData.h"
#include "units/platoon/PlatoonsWindowScript.h"

namespace hexfront {

/// The shared platoon panel. It shows what a screen last put into it. Its tabs reach the screen as
/// `PlatoonIndex`, and its members as `PlatoonUnit` with their slot counted from 1.
class PlatoonListWindowManager : public UIBaseScript {
public:
    static void Describe(Fields<PlatoonListWindowManager>& fields) {
        fields.Add("platoon", &PlatoonListWindowManager::m_platoon);
    }
    static Ref<PlatoonListWindowManager> GetInstance() { return s_instance; }

    void Init() override;

    void Show() { m_platoon->SetActive(true); }
    void Hide() { m_platoon->SetActive(false); }

    void SetData(int index, const UnitData* unitData) { m_platoon->SetData(index, unitData); }
    /// Fills every slot. An id that is not owned shows as an empty one.
    void SetMembers(const PlatoonData::Members& unitIds);
    void SetIndex(int index) { m_platoon->SetIndex(index); }
    bool HasNeedCost() const { return m_platoon->HasNeedCost(); }

    static inline Ref<PlatoonListWindowManager> s_instance;

private:
    Ref<PlatoonsWindowScript> m_platoon;
};

}  // namespace hexfront
