#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Links.h"

namespace hexfront {

/// A list of any length made of a fixed number of rows, which are moved and refilled as it scrolls. It sits
/// on the content of a scroll view whose `onValueChanged` is bound to `OnValueChanged`; the content's first
/// child is the row template, anchored and pivoted at the top left (at the left, for a horizontal list).
class InfiniteScroll : public Component {
public:
    enum class Direction { Vertical, Horizontal };

    static void Describe(Fields<InfiniteScroll>& fields);

    void SetOnUpdateItemFunc(Callback<int, Ref<Object>> callback) { onUpdateItem = std::move(callback); }

    /// Binds the scroll view and makes the rows. Once, before anything else.
    void Init();
    /// The columns of a vertical list, from the next `FixContentWidth` and `ResetItem` on.
    void SetHorizontalItemCount(int count) { m_horizontalItemCount = std::max(count, 1); }
    /// Sizes the content for that many items, and never smaller than its parent.
    void FixContentWidth(int itemLength);
    /// Scrolls back to the start and refills every row.
    void ResetItem();
    /// Refills every row where it is.
    void UpdateItem();
    /// Moves the rows that have scrolled out of sight to the other end.
    void OnValueChanged();

    /// The anchored position of column `x` in row `y`.
    Vec2 GetNodePos(int x, int y) const;
    /// Puts the content at the quest list's start position, whatever the rate.
    void SetScrollBarRate(float rate);

    /// Fills a row for an item number. Rows keep coming past both ends of the list, and it must hide those.
    Callback<int, Ref<Object>> onUpdateItem;

private:
    bool IsHorizontal() const { return m_direction == Direction::Horizontal; }
    /// It falls as the list advances.
    float AnchoredPosition() const;
    /// A row's size along the list.
    float ItemScale() const { return IsHorizontal() ? m_itemSize.x : m_itemSize.y; }
    /// The space between the rows, and between the columns, of a vertical list.
    float Gap() const;

    void Place(Object& row, int number) const;
    void Show(Ref<Object> row, int number);
    void RecycleForward();
    void RecycleBackward();

    int m_instantateItemCount = 9;
    int m_horizontalItemCount = 1;
    Direction m_direction = Direction::Vertical;

    /// The rows, lowest item number first.
    std::vector<Ref<Object>> m_itemList;
    /// The row template's size, measured once.
    Vec2 m_itemSize{0};
    /// The scroll position at which the rows were last shifted.
    float m_diffPreFramePosition = 0;
    /// The item number of the first row.
    int m_currentItemNo = 0;
};

}  // namespace hexfront
