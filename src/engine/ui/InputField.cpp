/*
 * Edits one line of UTF-8 text while the field has the focus, which a shared static reference
 * gives to one field at a time. Each frame Update hands the input events to Take, which sends
 * typed text to Replace and keys to Press. Replace filters, limits and shows an edit before it
 * tells the listeners. Text still being converted is kept apart from the field's own and joins it
 * only in the label. Positions count characters and become byte offsets where the string is cut.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImagePainter.h"
#include "engine/ui/UiSystem.h"

namespace hexfront {

namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kStrokeWidth = 2;

std::string WithoutControls(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        // The bytes must be read before TakeCharacter moves `text` past them. A tab vanishes here,
        // so a, tab, b becomes "ab".
        const std::string_view bytes = FirstCharacters(text, 1);
        const char32_t character = TakeCharacter(text);
        if (character >= U' ' && character != U'\x7F' && character != U'\uFFFD') kept += bytes;
    }
    return kept;
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Include<Control>()
        .Add("label", &InputField::m_label)
        .Add("placeholder", &InputField::m_placeholder)
        .MayBeEmpty()
        .Add("text", &InputField::m_text)
        .Add("characterLimit", &InputField::m_characterLimit);
}

void InputField::SetText(std::string_view text) {
    Replace(0, CharacterCount(m_text), text);
}

void InputField::Focus() {
    if (IsFocused() || !IsRunning() || !IsInteractable()) return;
    // The other field goes first: its Blur empties `s_focused` and clears the host's text input,
    // which would undo the lines below if it came after them.
    if (s_focused) s_focused->Blur();
    s_focused = this;
    m_caret = CharacterCount(m_text);
    m_blinkTime = 0;
    PlaceInputMethod();
}

void InputField::Blur() {
    if (!IsFocused()) return;
    // The focus goes before the conversion is committed, so a listener that blurs the field again
    // finds nothing left to do.
    s_focused = nullptr;
    // With the place forgotten, the next Focus reports it even if the caret is where it was.
    m_reportedCaret.reset();
    Host::Get().SetTextInput(std::nullopt);
    // The player who taps "OK" in the middle of a conversion means the text that is on the screen.
    Replace(m_caret, m_caret, std::exchange(m_composition, {}));
}

void InputField::DrawOverChildren(const UiView& view, DrawList& list) const {
    if (!IsFocused() || !m_label) return;
    const UiView labelView = UiView::Of(m_label->GetObject());
    ImagePainter painter(labelView, {.color = Color32::From(m_label->GetColor() * view.tint)}, list);
    const auto stroke = [&painter](const Rect& rect) {
        painter.SetWindow(rect);
        painter.Paint(rect);
    };
    const Rect caret = CaretRect();
    if (m_blinkTime < kBlinkSeconds / 2) stroke(caret);
    if (!m_composition.empty()) {
        stroke(
            {m_label->CaretAt(m_caret).min - Vec2(0, 2 * kStrokeWidth), caret.min - Vec2(0, kStrokeWidth)});
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Focus();
    if (!IsFocused() || !m_label || !m_composition.empty()) return;
    const std::optional<Vec2> point = Canvas::ScreenToLocal(m_label->GetObject(), event.position);
    if (!point) return;
    const auto gapTo = [&](int index) { return std::abs(m_label->CaretAt(index).min.x - point->x); };
    // The walk starts at the end and goes left while the gap shrinks. With carets at 0, 10 and 20
    // and a press at 12, the gaps from the right are 8, 2 and 12, so it stops at 1.
    m_caret = CharacterCount(m_text);
    while (m_caret > 0 && gapTo(m_caret - 1) < gapTo(m_caret)) --m_caret;
    m_blinkTime = 0;
}

void InputField::OnEnable() {
    if (m_label) m_label->SetWraps(false);
    Show();
}

void InputField::Update() {
    for (const InputEvent& event : Input::Events()) {
        // Asked anew for each event, since Return or Escape ends the focus and what follows must
        // not reach the text.
        if (IsFocused()) Take(event);
    }
    if (!IsFocused()) return;
    if (Input::WasPressed()) {
        const Ref<Object> hit = UiSystem::TopHit(Input::PointerPosition());
        if (!hit || hit->GetInParents<InputField>().Get() != this) return Blur();
    }
    m_blinkTime = std::fmod(m_blinkTime + Time::UnscaledDelta(), kBlinkSeconds);
    PlaceInputMethod();
}

void InputField::Take(const InputEvent& event) {
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
        m_composition.clear();
        Replace(m_caret, m_caret, typed->text);
    } else if (const auto* converting = std::get_if<CompositionEvent>(&event)) {
        m_composition = WithoutControls(converting->text);
        Show();
    } else if (const auto* key = std::get_if<KeyEvent>(&event); key != nullptr && key->isDown) {
        // During a conversion the keys belong to the input method.
        if (m_composition.empty()) Press(key->key);
    }
}

void InputField::Press(Key key) {
    // Both neighbours stay within the text, so Backspace at the start and Delete at the end
    // replace an empty range and raise no event.
    const int previous = std::max(m_caret - 1, 0);
    const int next = std::min(m_caret + 1, CharacterCount(m_text));
    m_blinkTime = 0;
    switch (key) {
        case Key::Left: m_caret = previous; break;
        case Key::Right: m_caret = next; break;
        case Key::Home: m_caret = 0; break;
        case Key::End: m_caret = CharacterCount(m_text); break;
        case Key::Backspace: Replace(previous, m_caret, {}); break;
        case Key::Delete: Replace(m_caret, next, {}); break;
        case Key::Return:
        case Key::Escape: Blur(); break;
        default: break;
    }
}

void InputField::Replace(int first, int end, std::string_view text) {
    const std::size_t firstByte = FirstCharacters(m_text, first).size();
    const std::size_t endByte = FirstCharacters(m_text, end).size();
    std::string added = WithoutControls(text);
    if (m_characterLimit > 0) {
        // The characters about to go make room too: with a limit of 10, 9 present and 2 of them
        // replaced, 3 fit.
        const int room = m_characterLimit - CharacterCount(m_text) + (end - first);
        added.resize(FirstCharacters(added, room).size());
    }
    // Compared while the old characters are still there. The listeners are told last, when text,
    // caret and label agree, since they may set the text again.
    const bool changes = m_text.compare(firstByte, endByte - firstByte, added) != 0;
    m_text.replace(firstByte, endByte - firstByte, added);
    m_caret = first + CharacterCount(added);
    Show();
    if (changes) m_onValueChanged(m_text);
}

void InputField::Show() {
    if (m_placeholder) m_placeholder->SetActive(m_text.empty() && m_composition.empty());
    if (m_label)
        m_label->SetText(std::string(m_text).insert(FirstCharacters(m_text, m_caret).size(), m_composition));
}

Rect InputField::CaretRect() const {
    const Rect line = m_label->CaretAt(m_caret + CharacterCount(m_composition));
    return {line.min, line.max + Vec2(kStrokeWidth, 0)};
}

void InputField::PlaceInputMethod() {
    const Rect caret =
        m_label ? UiView::Of(m_label->GetObject()).Bounds(CaretRect()) : UiSystem::ScreenRect(GetObject());
    // An empty `m_reportedCaret` differs from any rectangle, so the first call after a Blur
    // reports; later ones do so only when the caret has moved.
    if (std::exchange(m_reportedCaret, caret) != caret) Host::Get().SetTextInput(caret);
}

}  // namespace hexfront
