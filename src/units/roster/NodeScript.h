#pragma once

#include "engine/Prelude.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widgets.h"
#include "player/UnitData.h"

namespace hexfront {

/// An owned unit as a plain icon: her face and her level.
class NodeScript : public Component, public DragHandler {
public:
    static void Describe(Fields<NodeScript>& fields);

    void SetData(const UnitData& data);
    void OnClick() { OnClickCallBack(m_unitData); }

    void OnBeginDrag(const PointerEvent& /*event*/) override { Log::Info("OnDrag Begin"); }
    void OnDrag(const PointerEvent& /*event*/) override { Log::Info("OnDrag Enter"); }
    void OnEndDrag(const PointerEvent& /*event*/) override { Log::Info("OnDrag End"); }

    Callback<const UnitData*> OnClickCallBack;

private:
    Ref<Text> m_levelText;
    Ref<Image> m_charaIconImage;
    const UnitData* m_unitData = nullptr;
};

}  // namespace hexfront
