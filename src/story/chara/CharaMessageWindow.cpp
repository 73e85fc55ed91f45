/*
 * Fills a bubble with text and shows or hides its images, at once or after a delay. An empty text
 * marks the bubble as hidden, which Hide writes and Awake reads.
 */
#include "story/chara/CharaMessageWindow.h"

#include "framework/LineBreaks.h"

namespace hexfront {

void CharaMessageWindow::Describe(Fields<CharaMessageWindow>& fields) {
    fields.Add("messageText", &CharaMessageWindow::m_messageText)
        .Add("windowImage", &CharaMessageWindow::m_windowImage)
        .Add("windowImage2", &CharaMessageWindow::m_windowImage2);
}

// A line that was given while the object was still hidden stays.
void CharaMessageWindow::Awake() {
    if (m_messageText->GetText().empty()) Hide();
}

void CharaMessageWindow::ShowMessage(std::string_view text) {
    constexpr int kLines = 5;
    std::string lines = WithLineBreaks(text);
    // Pads short texts to five lines: two lines gain three breaks. The max stops a sixth line from
    // turning -1 into a huge size.
    lines.append(static_cast<std::size_t>(std::max(kLines - Count(lines), 0)), '\n');
    m_messageText->SetText(lines);
    m_windowImage->SetActive(true);
    if (m_windowImage2) m_windowImage2->SetEnabled(true);
}

void CharaMessageWindow::ShowMessage(std::string_view text, float time) {
    SetActive(true);
    // Under a hidden parent the message is dropped and no timer starts.
    if (!GetObject().IsShown()) return;
    ShowMessage(text);
    Run(HideCor(time));
}

Task CharaMessageWindow::HideCor(float time) {
    co_await Seconds(time);
    Hide();
}

void CharaMessageWindow::Hide() {
    m_messageText->SetText("");
    m_windowImage->SetActive(false);
    if (m_windowImage2) m_windowImage2->SetEnabled(false);
}

// An empty text counts as one line.
int CharaMessageWindow::Count(std::string_view s) {
    return static_cast<int>(std::ranges::count(s, '\n')) + 1;
}

}  // namespace hexfront
