/*
 * Shows a long list through a small fixed set of rows. Init clones the rows from the content's
 * first child, FixContentWidth gives the content the length of the whole list, and OnValueChanged
 * turns the scroll position into shifts of one line at a time. Each shift changes the first item
 * number and the reference position together, so the two must stay in step. The callback has to be
 * set before the first refill, since Init places the rows without filling them.
 */
#include "framework/ui/InfiniteScroll.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"

namespace hexfront {

namespace {

/// The most rows that a list makes, well above the most of any real one.
constexpr int kMostRows = 120;

}  // namespace

void InfiniteScroll::Describe(Fields<InfiniteScroll>& fields) {
    fields.Add("instantateItemCount", &InfiniteScroll::m_instantateItemCount)
        .Add("horizontalItemCount", &InfiniteScroll::m_horizontalItemCount)
        .Add("direction", &InfiniteScroll::m_direction)
        .Method("OnValueChanged", &InfiniteScroll::OnValueChanged)
        // Each row is a copy made as the list is built, and each scroll moves a line of them.
        .Checks([](const Value& written, const InfiniteScroll& scroll, Reader& reader) {
            // A column count below 1 passes here, because Init raises it to 1. One above the row
            // count is refused, as a single line shift would then move the same row twice.
            if (scroll.m_instantateItemCount < 1 || scroll.m_instantateItemCount > kMostRows) {
                reader.FailField(written, "instantateItemCount",
                                 fmt::format("is not from 1 to {}", kMostRows));
            } else if (scroll.m_horizontalItemCount > scroll.m_instantateItemCount) {
                reader.FailField(written, "horizontalItemCount", "is more than the rows that it makes");
            }
        });
}

void InfiniteScroll::Init() {
    Object& content = GetObject();
    const Ref<ScrollView> view = content.GetInParents<ScrollView>();
    const Ref<Object> itemPrototype = content.Child(0);
    if (!view || !itemPrototype)
        return Log::Error("{} needs a scroll view and a row template", content.Path());
    view->SetAxes(IsHorizontal(), !IsHorizontal());
    view->SetContent(&content);

    itemPrototype->SetActive(false);
    m_itemSize = itemPrototype->Size();
    // Place and FixContentWidth divide by this count, so it is raised before the first row is
    // placed.
    m_horizontalItemCount = std::max(m_horizontalItemCount, 1);
    for (int number = 0; number < m_instantateItemCount; ++number) {
        const Ref<Object> row = itemPrototype->Clone(&content);
        Place(*row, number);
        row->SetActive(true);
        m_itemList.push_back(row);
    }
}

void InfiniteScroll::FixContentWidth(int itemLength) {
    Object& content = GetObject();
    const Vec2 least = content.Parent()->Size();
    Vec2 size = content.Size();
    if (IsHorizontal()) {
        size.x = std::max(ItemScale() * static_cast<float>(itemLength), least.x);
    } else {
        // Rounds up so that a part-filled row still gets its height: 10 items in 3 columns give
        // (10 + 2) / 3 = 4 rows.
        const int rows = (itemLength + m_horizontalItemCount - 1) / m_horizontalItemCount;
        size.y = std::max(Gap() + (Gap() + ItemScale()) * static_cast<float>(rows), least.y);
    }
    content.SetSize(size);
}

// The rows are renumbered from 0 in their present order and placed again, so this also applies a
// new column count, which UpdateItem does not.
void InfiniteScroll::ResetItem() {
    m_diffPreFramePosition = 0;
    m_currentItemNo = 0;
    GetObject().SetAnchoredPosition(Vec2(0));
    for (int number = 0; const Ref<Object>& row : m_itemList) Show(row, number++);
}

void InfiniteScroll::UpdateItem() {
    for (int number = m_currentItemNo; const Ref<Object>& row : m_itemList) onUpdateItem(number++, row);
}

void InfiniteScroll::OnValueChanged() {
    const float step = IsHorizontal() ? ItemScale() : ItemScale() + Gap();
    // A step of zero would never bring the loops below to an end.
    if (m_itemList.empty() || step <= 0) return;
    // Keeps up to two lines behind the view. With a step of 100 and a reference of 0, position
    // -250 shifts one line: the reference becomes -100, and the remaining -150 is within bounds.
    // The loop catches up when one event covers several lines.
    while (AnchoredPosition() - m_diffPreFramePosition < -2 * step) {
        m_diffPreFramePosition -= step;
        for (int column = 0; column < m_horizontalItemCount; ++column) RecycleForward();
    }
    while (AnchoredPosition() - m_diffPreFramePosition > 0) {
        m_diffPreFramePosition += step;
        for (int column = 0; column < m_horizontalItemCount; ++column) RecycleBackward();
    }
}

Vec2 InfiniteScroll::GetNodePos(int x, int y) const {
    const Vec2 cell(x, y);
    if (IsHorizontal()) return {m_itemSize.x * cell.y, 0};
    // With a gap of 25 and items of 200 by 100, column 1 of row 2 lies at x = 50 + 200 = 250 and y
    // = -(75 + 200) = -275.
    return (Gap() * (cell + 1.F) + m_itemSize * cell) * Vec2(1, -1);
}

void InfiniteScroll::SetScrollBarRate(float /*rate*/) {
    constexpr float kStartY = 180;
    GetObject().SetAnchoredPosition({GetObject().AnchoredPosition().x, kStartY});
}

float InfiniteScroll::AnchoredPosition() const {
    const Vec2 position = GetObject().AnchoredPosition();
    return IsHorizontal() ? position.x : -position.y;
}

float InfiniteScroll::Gap() const {
    const auto columns = static_cast<float>(m_horizontalItemCount);
    return (GetObject().Size().x - m_itemSize.x * columns) / (columns + 1);
}

void InfiniteScroll::Place(Object& row, int number) const {
    row.SetAnchoredPosition(GetNodePos(number % m_horizontalItemCount, number / m_horizontalItemCount));
}

void InfiniteScroll::Show(Ref<Object> row, int number) {
    Place(*row, number);
    onUpdateItem(number, row);
}

void InfiniteScroll::RecycleForward() {
    std::ranges::rotate(m_itemList, m_itemList.begin() + 1);
    // With 9 rows starting at item 0, the first row becomes item 9 and the list then starts at
    // item 1.
    Show(m_itemList.back(), m_instantateItemCount + m_currentItemNo++);
}

void InfiniteScroll::RecycleBackward() {
    std::ranges::rotate(m_itemList, m_itemList.end() - 1);
    Show(m_itemList.front(), --m_currentItemNo);
}

}  // namespace hexfront
