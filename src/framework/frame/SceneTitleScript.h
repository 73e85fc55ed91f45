#pragma once

#include <string_view>

#include "engine/ui/Widgets.h"
#include "framework/screens/UIBaseScript.h"

namespace hexfront {

/// The header that names the screen, with two ornaments that turn while it is shown.
class SceneTitleScript : public UIBaseScript {
public:
    static void Describe(Fields<SceneTitleScript>& fields);
    static Ref<SceneTitleScript> GetInstance() { return s_instance; }

    void Init() override;

    /// Shows the header with this title. "none" leaves it exactly as it is.
    void SetText(std::string_view text);
    void Show();
    void Hide();

    bool IsVisible() const { return GetObject().IsActive(); }
    bool UpdateComponent() const { return static_cast<bool>(m_text); }

private:
    Task RotateCor();

    static inline Ref<SceneTitleScript> s_instance;

    Ref<Text> m_text;
    Ref<Image> m_rotateImage;
    Ref<Image> m_rotateImage2;
    TaskHandle m_cor;
};

}  // namespace hexfront
