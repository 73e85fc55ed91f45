#pragma once

#include <string_view>

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// The shared panel that asks whether to buy.
class SelectWindowScript : public Component {
public:
    static void Describe(Fields<SelectWindowScript>& fields);
    static Ref<SelectWindowScript> GetInstance() { return s_instance; }

    /// Only the latest caller is answered.
    void ShowCheckBuy(std::string_view text, Callback<bool> callback);

private:
    void Awake() override;

    static inline Ref<SelectWindowScript> s_instance;

    Ref<Image> m_windowImage;
    Ref<Text> m_text;
    Ref<Button> m_enterButton;
    Ref<Button> m_cancelButton;
};

}  // namespace hexfront
