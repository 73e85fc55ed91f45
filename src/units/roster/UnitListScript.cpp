/*
 * Keeps the units that pass the filter at the front of their list and shows that front part as a
 * grid. `ResetData` picks the source, and `ChangeSort` filters it, counts what passes and sizes
 * the scroll, which then asks `_OnUpdateItem` to fill cells by position. Filtering moves units
 * about, so a position holds good only until the next `ChangeSort`. `Init` has to come first, as
 * it publishes the shared instance and binds the scroll and the buttons.
 */
#include "units/roster/UnitListScript.h"

#include <functional>

#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

// The column count and the horizontal measures of one layout of the grid.
struct GridShape {
    int columns;
    float x;
    float width;
    float viewWidth;
};

constexpr int kWideSize = 2;
constexpr GridShape kWide{11, -10, 1500, 1455};
constexpr GridShape kNarrow{7, -327, 945, 901};

bool AreAllOn(std::span<const bool> flags) {
    return std::ranges::all_of(flags, std::identity{});
}

// Buttons and flags are paired by order. With the 7 country flags, buttons 0 to 6 show their own
// flag, and button 7 is ticked only while all 7 are on.
void ShowCheckMarks(const Object& parent, std::span<const bool> flags) {
    for (std::size_t i = 0; const Ref<Button>& button : parent.GetAllInChildren<Button>()) {
        button->GetObject()
            .FindDescendant("CheckIcon")
            ->SetActive(i < flags.size() ? flags[i] : AreAllOn(flags));
        ++i;
    }
}

}  // namespace

void UnitListScript::Describe(Fields<UnitListScript>& fields) {
    fields.Add("scroll", &UnitListScript::m_scroll)
        .Add("t", &UnitListScript::m_t)
        .Add("view", &UnitListScript::m_view)
        .Add("base", &UnitListScript::m_base)
        .Add("outerObj", &UnitListScript::m_outerObj)
        .Add("sortButton", &UnitListScript::m_sortButton)
        .Add("sortWindow", &UnitListScript::m_sortWindow)
        .Add("sortTypeButtonParent", &UnitListScript::m_sortTypeButtonParent)
        .Add("sortCountryButtonParent", &UnitListScript::m_sortCountryButtonParent)
        .Checks(Needs(From(&UnitListScript::m_sortTypeButtonParent).Each<Button>().Named("CheckIcon")))
        .Checks(Needs(From(&UnitListScript::m_sortCountryButtonParent).Each<Button>().Named("CheckIcon")));
}

void UnitListScript::Init() {
    s_instance = this;
    m_base->SetActive(false);
    m_sortWindow->SetActive(false);

    m_scroll->Init();
    m_scroll->SetOnUpdateItemFunc({this, &UnitListScript::_OnUpdateItem});
    m_sortButton->SetOnClick({this, [this] { m_sortWindow->SetActive(!m_sortWindow->IsActive()); }});
    BindFilterButtons(*m_sortTypeButtonParent, m_filter.m_sortTypes);
    BindFilterButtons(*m_sortCountryButtonParent, m_filter.m_sortCountries);
}

void UnitListScript::BindFilterButtons(const Object& parent, std::span<bool> flags) {
    for (std::size_t i = 0; const Ref<Button>& button : parent.GetAllInChildren<Button>()) {
        // A button holds either a slice of one flag or the whole span, so one rule serves both: a
        // single flag flips, while the whole set goes on if one of them is off and goes off only
        // when all are on. The span points into `m_filter`, so a press changes the filter itself.
        const auto toggle = [this, toggled = i < flags.size() ? flags.subspan(i, 1) : flags] {
            std::ranges::fill(toggled, !AreAllOn(toggled));
            // The order and the count have to be new before the cells are refilled from them.
            ChangeSort();
            UpdateItem();
        };
        button->SetOnClick({this, toggle});
        ++i;
    }
}

void UnitListScript::ResetData(int v, bool isLibrary) {
    m_isLibrary = isLibrary;
    SetSize(v);
    // Owned units need no loading here, since they are read straight from the service's list.
    if (isLibrary) m_list = LocalDBAccesser::GetInstance()->LoadUnitParamList();
    // `ChangeSort` only lets this grow, so a new list has to start from 0. After 120 units, a list
    // of 40 would otherwise keep room for 120.
    m_contentCount = 0;
    ChangeSort();
    ResetItem();
    m_sortWindow->SetActive(false);
    Show();
}

void UnitListScript::Show() {
    m_base->SetActive(true);
    m_outerObj->SetActive(true);
    UpdateItem();
}

void UnitListScript::Hide() {
    if (!GetObject().IsActive()) return;
    m_base->SetActive(false);
    m_outerObj->SetActive(false);
}

const UnitData* UnitListScript::GetUnit(int v1) const {
    // The units that failed the filter are still in the list behind the count, so the count is the
    // limit and not the list's size.
    if (m_isLibrary || v1 >= m_itemViewCount) return nullptr;
    return ValueAt(ConnectionManager::GetInstance()->m_unitList, v1);
}

const UnitRow* UnitListScript::GetLibraryUnit(int v1) const {
    return m_isLibrary && v1 < m_itemViewCount ? ValueAt(m_list, v1) : nullptr;
}

void UnitListScript::SetSize(int unitListSize) {
    // Sizes other than 2 get the narrow layout.
    const GridShape& shape = unitListSize == kWideSize ? kWide : kNarrow;
    m_scroll->SetHorizontalItemCount(shape.columns);
    m_t->SetAnchoredPosition({shape.x, m_t->AnchoredPosition().y});
    m_t->SetSizeDelta({shape.width, m_t->SizeDelta().y});
    m_view->SetSizeDelta({shape.viewWidth, 1});
}

void UnitListScript::ChangeSort() {
    ShowCheckMarks(*m_sortTypeButtonParent, m_filter.m_sortTypes);
    ShowCheckMarks(*m_sortCountryButtonParent, m_filter.m_sortCountries);
    // The library's list already holds rows, while an owned unit has to be asked for its row.
    m_itemViewCount = m_isLibrary ? m_filter.Apply(m_list, std::identity{})
                                  : m_filter.Apply(ConnectionManager::GetInstance()->m_unitList,
                                                   std::mem_fn(&UnitData::GetUnitParam));

    // The content grows for the units that a wider filter lets in. It never shrinks, which would scroll it.
    m_contentCount = std::max(m_contentCount, m_itemViewCount);
    m_scroll->FixContentWidth(m_contentCount);
}

void UnitListScript::_OnUpdateItem(int i, StickCharaNodeScript& obj) {
    // In the owned mode this is null and the other branch fills the cell. Past the end of the
    // library both lookups give null, and the cell hides itself.
    if (const UnitRow* row = GetLibraryUnit(i)) {
        // A library unit that the player does not own is drawn as a silhouette.
        obj.SetData(row, ConnectionManager::GetInstance()->LoadUnit(row->id) != nullptr);
    } else {
        obj.SetData(GetUnit(i));
    }
    // Cells are recycled, so the position that a press reports has to be renewed at each fill.
    obj.SetTrigger(i);
}

}  // namespace hexfront
