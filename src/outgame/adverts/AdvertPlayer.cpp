/*
 * Runs the advert's countdown, updating its bar and text until the time is up or the close button
 * is pressed.
 */
#include "outgame/adverts/AdvertPlayer.h"

#include <cmath>

#include "framework/ui/FieldChecks.h"

namespace hexfront {

void AdvertPlayer::Describe(Fields<AdvertPlayer>& fields) {
    fields.Add("seconds", &AdvertPlayer::m_seconds)
        .Add("remainText", &AdvertPlayer::m_remainText)
        .Add("progressImage", &AdvertPlayer::m_progressImage)
        .Add("closeButton", &AdvertPlayer::m_closeButton)
        .Checks(Tappable("closeButton", &AdvertPlayer::m_closeButton));
}

TaskOf<bool> AdvertPlayer::PlayCor() {
    Answer<> left;
    m_closeButton->SetOnClick(left);
    co_await Tween(m_seconds, [&](float t) {
        m_progressImage->SetFillAmount(t);
        // Rounding up keeps 0 off the text until the end: halfway through 5 seconds, 2.5 is shown
        // as 3.
        m_remainText->SetText(fmt::format("報酬まで あと{}秒", std::ceil(m_seconds * (1 - t))));
        return !left.HasCome();
    });
    co_return !left.HasCome();
}

}  // namespace hexfront
