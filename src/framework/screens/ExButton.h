#pragma once

#include "engine/ui/Button.h"
#include "framework/screens/ButtonEventType.h"

namespace hexfront {

/// A button whose click goes to the current screen as an event.
class ExButton : public Button {
public:
    static void Describe(Fields<ExButton>& fields) {
        fields.Include<Button>()
            .Add("type", &ExButton::type)
            .Add("index", &ExButton::index)
            .Checks([](const Value& written, const ExButton& button, Reader& reader) {
                if (button.type != ButtonEventType::None) return;
                reader.FailField(written, "type",
                                 written.Find("type") != nullptr
                                     ? "is None, and a click would send nothing"
                                     : "is not written, and a click would send nothing");
            });
    }

    // Bound from the start, so that an action given to a button that has not woken yet is not lost.
    ExButton() { SetOnClick({this, &ExButton::SendEvent}); }

    /// Runs `p` from now on, in place of the event.
    void SetOnClickFunc(Action p) { SetOnClick(std::move(p)); }
    void SetTrigger(int i) { index = i; }

    ButtonEventType type = ButtonEventType::None;
    int index = 0;

private:
    void SendEvent();
};

}  // namespace hexfront
