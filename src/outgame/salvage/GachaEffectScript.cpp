/*
 * Dissolves a find in two stages. Up bursts the outer picture and switches on the inner find;
 * later EffectCor passes along the chain of inner finds to the last, which dissolves and destroys
 * its own object. Both stages share DissolveCor, which swells one object while it fades the images
 * of the script it runs on.
 */
#include "outgame/salvage/GachaEffectScript.h"

#include "framework/sound/SeManager.h"
#include "framework/ui/FieldChecks.h"

namespace hexfront {

void GachaEffectScript::Describe(Fields<GachaEffectScript>& fields) {
    fields.Add("images", &GachaEffectScript::images)
        .Add("obj", &GachaEffectScript::m_obj)
        .MayBeEmpty()
        .Add("mainImageObj", &GachaEffectScript::m_mainImageObj)
        .MayBeEmpty()
        .Checks([](const Value& written, const GachaEffectScript& self, Reader& reader) {
            // Inside this find, so that each burst uncovers a smaller one and the bursts come to an end.
            if (!self.m_obj || reader.object == nullptr) return;
            // EffectCor follows the same links, so an inner find that lay outside could lead it
            // round in a circle.
            for (Ref<Object> above = self.m_obj->GetObject().Parent(); above; above = above->Parent()) {
                if (&*above == reader.object) return;
            }
            reader.FailField(written, "obj", "the inner find is not inside this one");
        });
}

void GachaEffectScript::Update() {
    constexpr std::size_t kFirstShimmering = 2;
    constexpr float kLargest = 1.05F;
    for (std::size_t i = kFirstShimmering; i < images.size(); ++i)
        images[i]->GetObject().SetLocalScale(Random::Range(1.F, kLargest));
}

void GachaEffectScript::Up() {
    if (!m_obj) return;
    Run(EffectCor2());
    m_obj->GetObject().SetActive(true);
}

Task GachaEffectScript::EffectCor2() {
    // Without a picture to dissolve, the inner find simply appears.
    if (!m_mainImageObj) co_return;
    co_await DissolveCor(m_mainImageObj, "flash");
    m_mainImageObj->SetActive(false);
}

Task GachaEffectScript::EffectCor(bool isRare) {
    if (m_obj) {
        // The outer objects outlive this call, and whoever launched them has to destroy them.
        co_await m_obj->EffectCor(isRare);
    } else {
        co_await DissolveCor(&GetObject(), isRare ? "shine" : "pop");
        GetObject().Destroy();
    }
}

Task GachaEffectScript::DissolveCor(Ref<Object> swelling, std::string sound) {
    constexpr float kSeconds = 0.4F;
    constexpr float kSoundAt = 0.3F;
    // The colour is blended from its present value at every step, so the fade gathers pace: steps
    // of 0.1 and 0.2 leave 0.9 * 0.8 = 0.72 of the alpha.
    return Tween(kSeconds, [this, swelling, sound = std::move(sound), hasSounded = false](float k) mutable {
        swelling->SetLocalScale(1 + k);
        for (const Ref<Image>& image : images)
            image->SetColor(Lerp(image->GetColor(), kWhite.WithAlpha(0), k));
        // The exchange is reached only past the threshold, so the sound plays once, at the first
        // step from 0.3 on.
        if (k >= kSoundAt && !std::exchange(hasSounded, true))
            SeManager::GetInstance()->PlaySeRandomPitch(sound);
    });
}

}  // namespace hexfront
