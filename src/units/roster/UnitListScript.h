#pragma once

#include <span>
#include <vector>

#include "framework/screens/UIBaseScript.h"
#include "units/roster/UnitFilter.h"
#include "units/roster/UnitInfiniteScroll.h"

namespace hexfront {

/// The shared grid of units, with its filter: the owned ones, or in the library all that can be owned. A tap
/// on a cell reaches the screen as `UnitStick` with the unit's position in the grid.
class UnitListScript : public UIBaseScript, public ComponentObj {
public:
    static void Describe(Fields<UnitListScript>& fields);
    static Ref<UnitListScript> GetInstance() { return s_instance; }

    void Init() override;
    void UpdateComponent() override { Hide(); }

    /// Takes the list again, filters it as the player last chose, and shows it from the top. Size 2 is the
    /// screen's whole width.
    void ResetData(int v, bool isLibrary);
    void Show();
    void Hide();

    /// Refills the cells, from the top or where they are.
    void ResetItem() { m_scroll->ResetItem(); }
    void UpdateItem() { m_scroll->UpdateItem(); }

    /// How many units pass the filter.
    int GetItemCount() const { return m_itemViewCount; }
    bool IsLibrary() const { return m_isLibrary; }

    /// The unit at a position of the grid; null where there is none, and in the other mode.
    const UnitData* GetUnit(int v1) const;
    const UnitRow* GetLibraryUnit(int v1) const;

    static inline Ref<UnitListScript> s_instance;

private:
    void SetSize(int unitListSize);
    /// Each button toggles its flag, and the one after them all the flags.
    void BindFilterButtons(const Object& parent, std::span<bool> flags);
    void ChangeSort();
    void _OnUpdateItem(int i, StickCharaNodeScript& obj);

    /// The library's rows. The owned units are the game service's own list, which the filter reorders.
    std::vector<const UnitRow*> m_list;
    bool m_isLibrary = false;
    int m_itemViewCount = 0;
    /// How many units the scroll's content has room for.
    int m_contentCount = 0;
    UnitFilter m_filter;

    Ref<UnitInfiniteScroll> m_scroll;
    Ref<Object> m_t;
    Ref<Object> m_view;
    Ref<Object> m_base;
    Ref<Object> m_outerObj;
    Ref<Button> m_sortButton;
    Ref<Object> m_sortWindow;
    Ref<Object> m_sortTypeButtonParent;
    Ref<Object> m_sortCountryButtonParent;
};

}  // namespace hexfront
