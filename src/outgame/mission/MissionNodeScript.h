#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

class ItemButtonScript;
struct MissionData;

/// One mission of the list: its progress, its rewards and the button that takes them.
class MissionNodeScript : public Component {
public:
    static void Describe(Fields<MissionNodeScript>& fields);

    /// Null hides the row.
    void SetData(const MissionData* data);
    void SetOnClickFunc(Action action) { m_button->SetOnClick(std::move(action)); }

private:
    Ref<Text> m_nameText;
    Ref<Slider> m_progressSlider;
    Ref<Text> m_progressText;
    Ref<Button> m_button;
    Ref<Text> m_buttonText;
    std::vector<Ref<ItemButtonScript>> m_itemButtons;
};

}  // namespace hexfront
