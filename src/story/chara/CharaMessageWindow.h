#pragma once

#include <string_view>

#include "engine/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// A character's speech bubble. It starts hidden. Template: `CharaMessage`.
class CharaMessageWindow : public Component {
public:
    static void Describe(Fields<CharaMessageWindow>& fields);

    void ShowMessage(std::string_view text);
    /// Hides the bubble after `time` seconds, whatever it says by then.
    void ShowMessage(std::string_view text, float time);
    void Hide();

    bool isHide() const { return !m_windowImage->GetObject().IsActive(); }

    /// How many lines a text has.
    static int Count(std::string_view s);

private:
    void Awake() override;
    Task HideCor(float time);

    Ref<Text> m_messageText;
    Ref<Image> m_windowImage;
    /// The tail, which a bubble may lack.
    Ref<Image> m_windowImage2;
};

}  // namespace hexfront
