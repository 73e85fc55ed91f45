#pragma once

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// Makes the widgets of the scene "Gallery" answer, so that one can see that input reaches them.
class WidgetGallery : public Component {
public:
    static void Describe(Fields<WidgetGallery>& fields);

private:
    void Start() override { OnSlide(); }

    void OnClickCount();
    void OnSlide();

    Ref<Text> m_counter;
    Ref<Slider> m_slider;
    std::vector<Ref<Image>> m_gauges;
    int m_clicks = 0;
};

}  // namespace hexfront
