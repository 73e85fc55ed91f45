#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Widgets.h"
#include "framework/screens/UIBaseScript.h"

// The components of objects that are built from a layout text.
namespace hexfront {

class ExImage : public Image {};

class ExText : public Text {};

/// Scrolls its first child, by the first scrollbar under its parent.
class ExScrollRect : public ScrollView, public ComponentObj {
public:
    void UpdateComponent() override {
        SetContent(GetObject().Child(0));
        if (const Ref<Object> parent = GetObject().Parent())
            SetScrollbar(kAxisY, parent->GetInChildren<Scrollbar>());
    }
};

/// Runs upwards. Its handle is the first picture in its first child.
class ExScrollbar : public Scrollbar, public ComponentObj {
public:
    void UpdateComponent() override {
        SetHeading(Heading::Up);
        const Ref<Object> area = GetObject().Child(0);
        if (const Ref<ExImage> handle = area ? area->GetInChildren<ExImage>() : nullptr)
            SetHandle(&handle->GetObject());
    }
};

/// What the pool knows of one of its objects.
class ExComponent : public Component {
public:
    enum class ComponentType { Image, Text, Button, Default };

    /// An object that was given a further component is no longer fit for the pool.
    template <class T>
    Ref<T> AddComponent() {
        IsDuty = true;
        return GetObject().Add<T>();
    }

    ComponentType type = ComponentType::Default;
    bool IsDuty = false;
    Ref<Image> image;
    Ref<Text> text;
    Ref<Button> button;
};

/// On the base object of a built layout.
class UIBase : public Component {
public:
    /// Every object of the layout, the last built first.
    std::vector<Ref<ExComponent>> List;
};

}  // namespace hexfront
