/*
 * Fills an event banner from its table row and the given time. RemainText sorts that time into
 * before, during, exchange or over, and SetData hides the banner when no text comes back.
 */
#include "outgame/event/EventButtonScript.h"

#include "assets/StreamingAssetManager.h"

namespace hexfront {
namespace {

using std::chrono::days;
using std::chrono::hours;

constexpr days kExchangePeriod{7};
constexpr days kFarOff{60};

std::string Countdown(DateTime::Duration remain) {
    // Hours are used below one day and days from there on: 23 hours reads as 23時間, 48 hours as 2日.
    return remain < days(1) ? fmt::format("あと {}時間", remain / hours(1))
                            : fmt::format("あと {}日", remain / days(1));
}

}  // namespace

void EventButtonScript::Describe(Fields<EventButtonScript>& fields) {
    fields.Add("titleText", &EventButtonScript::m_titleText)
        .Add("remainDateText", &EventButtonScript::m_remainDateText)
        .Add("baseImage", &EventButtonScript::m_baseImage);
}

void EventButtonScript::Awake() {
    m_titleText->SetText("");
    m_remainDateText->SetText("");
}

// An empty string keeps the banner up without a time, while nullopt hides it. The limit itself
// already belongs to the exchange period, whose last instant is included. Two days after the
// limit, 7 - 2 = 5 days of exchange remain.
std::optional<std::string> EventButtonScript::RemainText(DateTime open, DateTime limit, DateTime date) {
    const DateTime exchangeEnd = limit + kExchangePeriod;
    if (date < open || exchangeEnd < date) return std::nullopt;
    if (limit <= date) return "報酬引き換え終了まで\n" + Countdown(exchangeEnd - date);
    return limit - date < kFarOff ? Countdown(limit - date) : "";
}

void EventButtonScript::SetData(const EventQuestRow* param, DateTime date) {
    if (param == nullptr) return SetActive(false);
    const std::optional<DateTime> open = DateTime::Parse(param->OpenDay);
    const std::optional<DateTime> limit = DateTime::Parse(param->LimitDay);
    // A date that cannot be parsed hides the banner just as a time outside the event does.
    const std::optional<std::string> remain = open && limit ? RemainText(*open, *limit, date) : std::nullopt;
    if (!remain) return SetActive(false);

    m_titleText->SetText(param->EventName);
    m_remainDateText->SetText(*remain);
    m_baseImage->SetEnabled(true);
    StreamingAssetManager::GetInstance()->LoadOtherSprite(param->BackGroundImageName,
                                                          {m_baseImage.Get(), &Image::SetSprite});
}

}  // namespace hexfront
