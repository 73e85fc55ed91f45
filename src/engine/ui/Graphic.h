#pragma once

#include "engine/ui/Widget.h"

namespace hexfront {

/// A widget that is seen: a picture or a text.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields) {
        fields.Add("color", &Graphic::m_color).Add("catchesPointer", &Graphic::m_catchesPointer);
    }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// A graphic that catches the pointer does so over its whole rectangle, however transparent it is.
    bool CatchesPointer() const override { return m_catchesPointer; }
    void SetCatchesPointer(bool catches) { m_catchesPointer = catches; }

protected:
    explicit Graphic(bool catchesPointer) : m_catchesPointer(catchesPointer) {}

private:
    Color m_color = kWhite;
    bool m_catchesPointer;
};

}  // namespace hexfront
