#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// One line that the player types, shown in a `Text`. A press on it begins the typing; a press elsewhere,
/// Return or Escape ends it.
class InputField : public Control {
public:
    static void Describe(Fields<InputField>& fields);

    /// Without what an input method is still converting.
    const std::string& GetText() const { return m_text; }
    /// Control characters are dropped, and so is whatever exceeds the character limit.
    void SetText(std::string_view text);

    bool IsFocused() const { return s_focused.Get() == this; }
    void Focus();
    void Blur();

    Event<const std::string&>& OnValueChanged() { return m_onValueChanged; }

    void DrawOverChildren(const UiView& view, DrawList& list) const override;
    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Blur(); }
    void OnInteractableChanged() override { Blur(); }

private:
    void Take(const InputEvent& event);
    void Press(Key key);
    /// Puts as much of `text` as fits in place of the characters from `first` up to `end`.
    void Replace(int first, int end, std::string_view text);
    void Show();
    /// In the label's space, behind whatever is being converted.
    Rect CaretRect() const;
    void PlaceInputMethod();

    static inline Ref<InputField> s_focused;

    Ref<Text> m_label;
    /// Shown while the field is empty.
    Ref<Object> m_placeholder;
    std::string m_text;
    /// 0 for none.
    int m_characterLimit = 0;
    Event<const std::string&> m_onValueChanged;

    std::string m_composition;
    /// How many characters lie before the caret.
    int m_caret = 0;
    float m_blinkTime = 0;
    /// The caret's place as the host knows it.
    std::optional<Rect> m_reportedCaret;
};

}  // namespace hexfront
