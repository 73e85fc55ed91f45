#pragma once

#include <array>

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

struct RougeLikeCardRow;

/// One of the cards that the endless mode deals between waves. What a picked card does is the battle's
/// business.
class RougeLikeCardScript : public Component {
public:
    static void Describe(Fields<RougeLikeCardScript>& fields);

    /// Slides the card in with this face. It must be shown already.
    void SetData(const RougeLikeCardRow& param);

    /// A tap plays the pick and, in the same tap, runs `action`.
    void SetOnClickFunc(Action action);
    void Select() { Run(SelectAnimCor()); }

private:
    Task InAnimCor();
    Task SelectAnimCor();
    Task EffectAnimCor();
    Task EffectCor(Ref<Image> image);

    Task SlideCor(float from, float to, float seconds);
    Task ScaleCor(float from, float to, float seconds);

    Ref<Text> m_nameText;
    Ref<Text> m_descriptText;
    std::array<Ref<Image>, 3> m_effectImages;
};

}  // namespace hexfront
