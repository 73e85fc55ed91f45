#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Button.h"

namespace hexfront {

/// A carousel of pictures that turns its own pages, with a dot for each.
class ScrollBannar : public Component {
public:
    static void Describe(Fields<ScrollBannar>& fields);

    void OnClickMoveToButton(int index);

private:
    void Awake() override;
    void Update() override;

    Task ScrollCor(int index);
    /// Comes to rest on that page.
    void ShowPage(int index);

    /// The page that is shown, and the one that comes in.
    Ref<Button> m_currentButton;
    Ref<Button> m_nextButton;
    std::vector<SpritePtr> m_testSprites;
    std::vector<Ref<Button>> m_moveToButtons;
    Color m_selectColor = kWhite;
    float m_waitTime = 5;

    float m_remainTime = 0;
    int m_currentIndex = 0;
    TaskHandle m_cor;
};

}  // namespace hexfront
