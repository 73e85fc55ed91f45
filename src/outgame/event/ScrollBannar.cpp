/*
 * Runs a picture carousel with just two buttons: one rests on the shown page, the other waits out
 * of sight to the left and slides in from the right. The countdown in Update and the dots both go
 * through OnClickMoveToButton, which starts ScrollCor. The slide ends in ShowPage, which swaps the
 * picture back onto the resting button and refills the countdown.
 */
#include "outgame/event/ScrollBannar.h"

#include "data/Bounded.h"

namespace hexfront {

namespace {

/// A button's look may be left out of its template: it then shows nothing.
void ShowOn(const Button& button, SpritePtr sprite) {
    if (const Ref<Image> image = button.GetImage()) image->SetSprite(std::move(sprite));
}

}  // namespace

void ScrollBannar::Describe(Fields<ScrollBannar>& fields) {
    fields.Add("currentButton", &ScrollBannar::m_currentButton)
        .Add("nextButton", &ScrollBannar::m_nextButton)
        .Add("testSprites", &ScrollBannar::m_testSprites)
        .Add("moveToButtons", &ScrollBannar::m_moveToButtons)
        .Add("selectColor", &ScrollBannar::m_selectColor)
        .Add("waitTime", &ScrollBannar::m_waitTime);
}

void ScrollBannar::Awake() {
    for (int index = 0; const Ref<Button>& dot : m_moveToButtons) {
        dot->SetOnClick({this, [this, index] { OnClickMoveToButton(index); }});
        ++index;
    }
    ShowPage(0);
}

void ScrollBannar::Update() {
    if (m_remainTime <= 0 || m_testSprites.empty()) return;
    m_remainTime -= Time::Delta();
    // Wraps at the end: with three pictures, page 2 leads to (2 + 1) % 3 = 0. The spent countdown
    // keeps Update idle until ShowPage refills it.
    if (m_remainTime <= 0) OnClickMoveToButton((m_currentIndex + 1) % static_cast<int>(m_testSprites.size()));
}

void ScrollBannar::OnClickMoveToButton(int index) {
    // Two slides at once would both move the same pair of buttons.
    m_cor.Stop();
    m_cor = Run(ScrollCor(index));
}

Task ScrollBannar::ScrollCor(int index) {
    constexpr float kSeconds = 0.5F;
    ShowOn(*m_nextButton, ValueAt(m_testSprites, index));
    // The two stay edge to edge: at width 800 and t = 0.25 they stand at -200 and 600.
    co_await Tween(kSeconds, [this, width = GetObject().Size().x](float t) {
        m_currentButton->GetObject().SetAnchoredPosition({-width * t, 0});
        m_nextButton->GetObject().SetAnchoredPosition({width - width * t, 0});
    });
    ShowPage(index);
}

void ScrollBannar::ShowPage(int index) {
    m_currentIndex = index;
    m_remainTime = m_waitTime;
    m_currentButton->GetObject().SetAnchoredPosition({0, 0});
    ShowOn(*m_currentButton, ValueAt(m_testSprites, index));
    m_nextButton->GetObject().SetAnchoredPosition({-GetObject().Size().x, 0});
    ShowOn(*m_nextButton, nullptr);
    for (int page = 0; const Ref<Button>& dot : m_moveToButtons) {
        const bool isShown = page++ == index;
        if (const Ref<Image> image = dot->GetImage()) image->SetColor(isShown ? m_selectColor : kWhite);
    }
}

}  // namespace hexfront
