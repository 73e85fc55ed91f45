#pragma once

#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

class CharacterStatusViewScript;

/// A screen that is the whole unit grid. A tap on a cell opens the status sub-screen, whose arrows then step
/// through the grid's units and wrap at both ends.
class UnitBrowserScene : public SceneBaseScript {
public:
    static void Describe(Fields<UnitBrowserScene>& fields) {
        fields.Add("advice", &UnitBrowserScene::m_advice);
    }

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;
    void Resume() override;

protected:
    /// Sets up a viewer that has just opened, on the unit at a position of the grid.
    virtual void Present(CharacterStatusViewScript& viewer, int position) = 0;
    virtual void ShowUnit(CharacterStatusViewScript& viewer, int position) = 0;

private:
    Task ShowStatusCor(int position);
    void OnClickNext() { Step(1); }
    void OnClickPrev() { Step(-1); }
    void Step(int by);

    /// It would show through the sub-screen.
    Ref<Object> m_advice;
    Ref<CharacterStatusViewScript> m_characterStatusViewer;
    int m_currentIndex = 0;
    /// Held until the sub-screen stands, so that a second tap does not open another.
    bool m_isLock = false;
};

}  // namespace hexfront
