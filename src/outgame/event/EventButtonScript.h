#pragma once

#include <optional>
#include <string>

#include "data/tables/Entity_EventQuest.h"
#include "engine/Prelude.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// An event's banner: its name, and the time that is left of it or of its exchange.
class EventButtonScript : public Component {
public:
    static void Describe(Fields<EventButtonScript>& fields);

    /// `date` is the server's time. The banner hides itself when there is no such event at that time.
    void SetData(const EventQuestRow* param, DateTime date);

    /// Empty while the end is far off, and none before the event and after its exchange.
    static std::optional<std::string> RemainText(DateTime open, DateTime limit, DateTime date);

private:
    void Awake() override;

    Ref<Text> m_titleText;
    Ref<Text> m_remainDateText;
    Ref<Image> m_baseImage;
};

}  // namespace hexfront
