#pragma once

#include <vector>

#include "engine/ui/Widgets.h"
#include "framework/screens/SceneBaseScript.h"
#include "player/ItemData.h"

namespace hexfront {

class InfiniteScroll;

/// The screen on which a machine turns a unit's parts into the unit.
class SceneCreateUnit : public SceneBaseScript {
public:
    static void Describe(Fields<SceneCreateUnit>& fields);

    bool OnCallEvent(ButtonEventType /*type*/, int /*v1*/, int /*v2*/) override { return m_isLock; }

    void OnClickEnter();
    void OnClickBackButton();

private:
    void Awake() override;
    Task SetUpCor();
    void FillList();
    void OnUpdateItem(int i, Ref<Object> row);
    void Select(int unitId);
    void SetLock(bool isLock);

    /// One creation, from spending the part until she has said hello.
    Task AnimCor();

    // ---- The machine (SceneCreateUnitMachine.cpp)

    Task RunMachineCor(SpritePtr figure);
    /// From 0, shut, to 1, open.
    void SetDoors(float opening);
    Task MoveDoorsCor(float from, float to, float seconds);
    Task RattleCor();
    static Task ShakeCor();
    void BlowSmoke();
    static Task _SmorkCor(Ref<Image> puff);
    Task MoveFigureCor(float rise);

    Ref<InfiniteScroll> m_scroll;
    /// The parts on offer: a unit's id, and how many are held.
    std::vector<ItemData> m_items;
    int m_selectItemId = -1;
    Ref<Button> m_enterButton;
    Ref<Image> m_charaImage;
    Ref<Image> m_left;
    Ref<Image> m_right;
    Ref<Image> m_main;
    bool m_isLock = false;
    Ref<Object> m_itemScroll;
    Ref<Object> m_nonCreateMessageObj;
    /// The hidden original of the puffs, at the middle of the burst.
    /// The puff that the smoke copies, by its picture.
    Ref<Image> m_smokeObj;
    /// Where both doors are when shut.
    Vec3 m_defaultPos{0};
};

}  // namespace hexfront
