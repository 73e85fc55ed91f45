#pragma once

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "framework/layout/ExWidgets.h"
#include "framework/layout/UIData.h"

namespace hexfront {

/// Builds a window from a layout text. In a scene, it builds the one that its template names under itself.
class UIJsonEditor : public Component {
public:
    static void Describe(Fields<UIJsonEditor>& fields) { fields.Add("layout", &UIJsonEditor::m_layout); }

    /// Builds the text asset `name` under `canvasT`, or under a new canvas.
    static Task Load(std::string name, Ref<Object> canvasT);
    static Task LoadWindow(std::string name, Ref<Object> canvasT) { return Load(std::move(name), canvasT); }
    static Task Build(UIData data, Ref<Object> canvasT);

    static Ref<Canvas> CreateBaseCanvas() { return Object::Create("Canvas")->Add<Canvas>(); }

private:
    /// What every node of one layout draws on and adds to.
    struct Layout {
        std::vector<SpritePtr> sprites;
        std::vector<FontPtr> fonts;
        std::vector<Ref<ComponentObj>> unbound;
        Ref<UIBase> base;
    };

    void Awake() override { Run(LoadWindow(m_layout, &GetObject())); }

    static void WriteChild(Ref<Object> parent, const UINode& data, Layout& layout);

    std::string m_layout;
};

}  // namespace hexfront
