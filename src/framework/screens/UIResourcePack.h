#pragma once

#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// One assignment of a resource pack, to either an image or a text.
struct PackData {
    static void Describe(Fields<PackData>& fields);

    Ref<Image> image;
    Ref<Text> text;
    /// A place in the pack's sprites or fonts; -1 for none.
    int index = -1;
    /// A picture of the package "othersprite", for an image to which `index` gives none.
    std::string path;
};

/// On a template's root, the pictures and fonts to fetch from the packages and hand to its widgets. The
/// loader shows a template only when its pack is ready.
class UIResourcePack : public Component {
public:
    static void Describe(Fields<UIResourcePack>& fields);

    /// May run on another component, and ends early when this one is gone.
    Task LoadCor() { return LoadCor(this); }
    bool IsReady() const { return m_isReady; }

private:
    static Task LoadCor(Ref<UIResourcePack> pack);

    void Start() override;

    std::vector<PackData> list;
    std::vector<std::string> fontList;
    std::vector<std::string> spriteList;
    bool m_isStartLoad = false;
    bool m_isReady = false;
};

}  // namespace hexfront
