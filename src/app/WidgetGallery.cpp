/*
 * Counts clicks in a label and copies a slider's value to gauges, through methods that templates
 * reach by the names given in Describe.
 */
#include "app/WidgetGallery.h"

#include "engine/core/Log.h"

namespace hexfront {

void WidgetGallery::Describe(Fields<WidgetGallery>& fields) {
    fields.Add("counter", &WidgetGallery::m_counter)
        .Add("slider", &WidgetGallery::m_slider)
        .Add("gauges", &WidgetGallery::m_gauges)
        .Method("OnClickCount", &WidgetGallery::OnClickCount)
        .Method("OnSlide", &WidgetGallery::OnSlide);
}

void WidgetGallery::OnClickCount() {
    m_counter->SetText(fmt::format("{} 回", ++m_clicks));
    Log::Info("gallery click {}", m_clicks);
}

// Start calls this as well, so the gauges match the slider before it is first moved.
void WidgetGallery::OnSlide() {
    for (const Ref<Image>& gauge : m_gauges) gauge->SetFillAmount(m_slider->GetValue());
}

}  // namespace hexfront
