#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// The placeholder that plays for a rewarded advert: a countdown and a button to leave by.
class AdvertPlayer : public Component {
public:
    static void Describe(Fields<AdvertPlayer>& fields);

    /// Whether it was watched to its end.
    TaskOf<bool> PlayCor();

private:
    float m_seconds = 5;
    Ref<Text> m_remainText;
    Ref<Image> m_progressImage;
    Ref<Button> m_closeButton;
};

}  // namespace hexfront
