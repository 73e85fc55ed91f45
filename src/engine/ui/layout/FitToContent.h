#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace hexfront {

/// Keeps its object as large as the text, picture or layout group on it would like to be.
class FitToContent : public Widget {
public:
    static void Describe(Fields<FitToContent>& fields) {
        fields.Add("width", &FitToContent::m_fitsWidth).Add("height", &FitToContent::m_fitsHeight);
    }

    bool TakesPartInLayout() const override { return true; }

    void Fit(Axis axis) override {
        if (!(axis == kAxisX ? m_fitsWidth : m_fitsHeight)) return;
        Object& object = GetObject();
        const float extent = object.Size()[axis];
        Vec2 delta = object.SizeDelta();
        delta[axis] += LayoutGroup::PreferredExtentOf(object, axis).value_or(extent) - extent;
        object.SetSizeDelta(delta);
    }

private:
    bool m_fitsWidth = false;
    bool m_fitsHeight = false;
};

}  // namespace hexfront
