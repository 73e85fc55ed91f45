/*
 * Builds a tree of UI objects from a JSON layout text. Load reads and parses the text, then Build
 * creates the base object, collects fonts and sprites, and lets WriteChild make the objects depth
 * first, taking them from the pool. The Layout that is passed down the recursion carries those
 * resources, the base's list of objects and the components still to be bound. Some of these look
 * up other objects of the tree, so they are bound in a last pass.
 */
#include "framework/layout/UIJsonEditor.h"

#include <filesystem>

#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "engine/data/Json.h"
#include "engine/ui/Outline.h"
#include "engine/ui/layout/LineLayout.h"
#include "framework/layout/Pool.h"

namespace hexfront {
namespace {

Ref<ExComponent> TakeFromPool(UIType kind) {
    switch (kind) {
        case UIType::Button: return Pool::GetButton();
        case UIType::Image: return Pool::GetImage();
        case UIType::Text: return Pool::GetText();
        default: return Pool::GetObj();
    }
}

/// Null, with the index as an error line, when the list has no such place.
template <class Pointer>
Pointer Pick(const std::vector<Pointer>& list, int index) {
    if (const Pointer* found = ElementAt(list, index)) return *found;
    Log::Error("{}", index);
    return nullptr;
}

Color ColorOf(const UINode& node) {
    return Color::FromBytes(node.r, node.g, node.b, node.a);
}

void SetUpImage(Ref<Image> image, const UINode& node, const std::vector<SpritePtr>& sprites) {
    const bool comesLater = !node.spriteName.empty();
    image->SetNeedsSprite(comesLater);
    // A pooled image may still hold the sprite of its last use, so it is emptied while the named
    // picture loads.
    image->SetSprite(comesLater ? nullptr : Pick(sprites, node.i));
    if (comesLater) {
        StreamingAssetManager::GetInstance()->LoadOtherSprite(node.spriteName,
                                                              {image.Get(), &Image::SetSprite});
    }
    // The text can hold any integer: -1 becomes 0, and a value beyond Filled becomes Filled.
    image->SetMode(static_cast<Image::Mode>(std::clamp(node.it, 0, static_cast<int>(Image::Mode::Filled))));
    image->SetColor(ColorOf(node));
}

void SetUpText(Text& text, const UINode& node, const std::vector<FontPtr>& fonts) {
    text.SetFont(Pick(fonts, node.i));
    text.SetWraps(false);
    text.SetAlignment(static_cast<Alignment>(node.ta));
    text.SetFontSize(static_cast<float>(node.fs));
    text.SetText(node.t);
    text.SetColor(ColorOf(node));
}

void Place(Object& object, const UINode& node) {
    object.SetName(node.Name);
    object.SetPivot(node.Pivot);
    object.SetAnchors({node.amin, node.amax});
    object.SetLocalScale(node.Scale);
    object.SetLocalRotation(node.rt);
    object.SetSizeDelta(node.sz);
    object.SetAnchoredPosition(node.ap);
}

template <class Line>
Ref<Component> AddLine(ExComponent& pooled, const UINode& node) {
    // AddComponent also sets IsDuty, so Pool::Remove will destroy the object instead of keeping
    // it.
    const Ref<Line> line = pooled.AddComponent<Line>();
    line->SetAlignment(static_cast<Alignment>(node.lgTextAlign));
    line->SetFlags({node.lg[0], node.lg[1], node.lg[2], node.lg[3], node.lg[4], node.lg[5]});
    return line;
}

Ref<Component> AddNamed(ExComponent& pooled, const std::string& name, const UINode& node) {
    // A scroll view clips by itself.
    if (name == "Mask") return nullptr;
    if (name == "ScrollRect") return pooled.AddComponent<ExScrollRect>();
    if (name == "Scrollbar") return pooled.AddComponent<ExScrollbar>();
    if (name == "VerticalLayoutGroup") return AddLine<VerticalLayout>(pooled, node);
    if (name == "HorizontalLayoutGroup") return AddLine<HorizontalLayout>(pooled, node);
    if (name == "Outline") return pooled.AddComponent<Outline>();

    // A layout text cannot bind fields, and a screen's components would not survive waking without theirs.
    const ComponentType* type = ComponentType::Find(name);
    if (type == nullptr || !type->isWidget) {
        Log::Error("a layout cannot add the component {}", name);
        return nullptr;
    }
    // Set by hand, because adding by type goes past ExComponent::AddComponent, which would have
    // set it.
    pooled.IsDuty = true;
    return &pooled.GetObject().Add(*type);
}

}  // namespace

Task UIJsonEditor::Load(std::string name, Ref<Object> canvasT) {
    // Remembered before the wait, because afterwards an empty canvasT could mean that none was
    // given or that it has been destroyed. The first case still builds, on a new base canvas; the
    // second builds nothing.
    const bool hadCanvas = static_cast<bool>(canvasT);
    const std::optional<std::string> text = co_await StreamingAssetManager::GetInstance()->LoadText(name);
    std::optional<UIData> data = FromJson<UIData>(text.value_or(""));
    if (!data) co_return Log::Error("the layout {} cannot be read", name);
    if (canvasT || !hadCanvas) co_await Build(std::move(*data), canvasT);
}

Task UIJsonEditor::Build(UIData data, Ref<Object> canvasT) {
    const Ref<StreamingAssetManager> assets = StreamingAssetManager::GetInstance();
    const Ref<Object> base = Object::Create("Base", canvasT ? canvasT : &CreateBaseCanvas()->GetObject());
    base->SetSize(Canvas::kReferenceSize);
    Layout layout{.base = base->Add<UIBase>()};

    for (const std::string& name : data.Fonts) {
        // The fonts are awaited one by one, so each lands at the place that a text node's index
        // refers to.
        Answer<FontPtr> font;
        assets->LoadFont(name, font);
        layout.fonts.push_back(co_await font);
    }
    // The base may have been destroyed while the fonts loaded. Nothing after this line waits, so
    // one check is enough.
    if (!base) co_return;
    for (const std::string& path : data.Sprites) {
        // Only the bare file name counts: "ui/icons/coin.png" is loaded as "coin".
        layout.sprites.push_back(assets->LoadSprite(std::filesystem::path(path).stem().string()));
    }

    WriteChild(base, data.Node, layout);
    // Only now does every child exist. A scroll view that was bound when it was added would find
    // no content, as its children are built after it.
    for (const Ref<ComponentObj>& component : layout.unbound) component->UpdateComponent();
}

void UIJsonEditor::WriteChild(Ref<Object> parent, const UINode& data, Layout& layout) {
    for (const UINode& node : data.c) {
        const Ref<ExComponent> pooled = TakeFromPool(node.ut);
        Object& object = pooled->GetObject();
        // Inserting at the front puts children before their parent: A with the child B gives B, A.
        layout.base->List.insert(layout.base->List.begin(), pooled);
        object.SetParent(parent);

        if (pooled->image) SetUpImage(pooled->image, node, layout.sprites);
        if (pooled->button) pooled->button->SetImage(pooled->image);
        if (pooled->text) SetUpText(*pooled->text, node, layout.fonts);
        Place(object, node);

        for (const std::string& name : node.co) {
            const Ref<Component> added = AddNamed(*pooled, name, node);
            // Casting an empty result gives null too, so a skipped or refused name leaves nothing
            // to bind.
            if (auto* binder = dynamic_cast<ComponentObj*>(added.Get())) {
                layout.unbound.emplace(layout.unbound.begin(), binder, added.GetLifetime());
            }
        }
        WriteChild(&object, node, layout);
    }
}

}  // namespace hexfront
