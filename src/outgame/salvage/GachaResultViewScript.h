#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Button.h"
#include "player/Replies.h"

namespace hexfront {

class ItemButtonScript;

/// The window that opens a draw's finds one after another. Each item button stands in a slot of its own, and
/// the slots that are not needed make way.
class GachaResultViewScript : public Component {
public:
    static void Describe(Fields<GachaResultViewScript>& fields);

    /// Takes over `objs`, a find for each reward, and begins to reveal them.
    void SetData(const GachaResultData& data, const std::vector<Ref<Object>>& objs);
    /// Shows plain items at once.
    void SetData(const ItemDatum& rewardData);

    /// What the close button does.
    void SetOnClickFunc(Action action) { m_button->SetOnClick(std::move(action)); }
    void Hide() { SetActive(false); }

private:
    void Awake() override;

    /// Shows the window with that many empty slots, or all it has, and answers how many.
    std::size_t Open(std::size_t count);
    Task RevealCor(std::vector<Ref<Object>> finds);

    std::vector<Ref<ItemButtonScript>> m_buttons;
    GachaResultData m_data;
    std::vector<Ref<Object>> m_newObjs;
    Ref<Button> m_button;
};

}  // namespace hexfront
