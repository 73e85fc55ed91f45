#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Slider.h"

namespace hexfront {

/// The volume sliders of the battle's settings. A change is heard at once, and stored by `Save`.
class BoardGameOptionWindowScript : public Component {
public:
    static void Describe(Fields<BoardGameOptionWindowScript>& fields);

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsShow() const { return GetObject().IsShown(); }

    static void Save();

private:
    void Awake() override;

    Ref<Slider> m_maseterSlider;
    Ref<Slider> m_bgmSlider;
    Ref<Slider> m_seSlider;
};

}  // namespace hexfront
