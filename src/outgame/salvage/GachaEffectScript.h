#pragma once

#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Image.h"

namespace hexfront {

/// A find of the salvage crane. It may hold an inner find, with a script of its own, that its burst uncovers.
class GachaEffectScript : public Component {
public:
    static void Describe(Fields<GachaEffectScript>& fields);

    /// Bursts the outer picture, if there is something inside.
    void Up();

    /// The innermost find swells, fades and destroys itself.
    Task EffectCor(bool isRare);

private:
    void Update() override;
    Task EffectCor2();
    Task DissolveCor(Ref<Object> swelling, std::string sound);

    /// All of them fade, and those from the third on shimmer.
    std::vector<Ref<Image>> images;
    /// The effect inside this one, which the first takes over; none for the innermost.
    Ref<GachaEffectScript> m_obj;
    /// What dissolves as the inner effect comes out.
    Ref<Object> m_mainImageObj;
};

}  // namespace hexfront
