/*
 * Plays a card's entrance and its pick. Setting the data fills in the face and starts the slide,
 * and a tap starts the bounce and the flashes and then runs the caller's action without waiting
 * for them. The longer motions are chains of short tweens.
 */
#include "outgame/rougelike/RougeLikeCardScript.h"

#include "data/tables/Entity_RougeLikeCard.h"
#include "framework/LineBreaks.h"

namespace hexfront {

void RougeLikeCardScript::Describe(Fields<RougeLikeCardScript>& fields) {
    fields.Add("nameText", &RougeLikeCardScript::m_nameText)
        .Add("descriptText", &RougeLikeCardScript::m_descriptText)
        .Add("effectImages", &RougeLikeCardScript::m_effectImages)
        .Checks(TakesOwn<Button>);
}

void RougeLikeCardScript::SetData(const RougeLikeCardRow& param) {
    m_nameText->SetText(param.CardName);
    m_descriptText->SetText(WithLineBreaks(param.Descript));
    // A flash fades its image out but leaves it active, so each new deal hides them all first.
    for (const Ref<Image>& image : m_effectImages) image->SetActive(false);
    // It may have been hidden in the middle of its last pick.
    GetObject().SetLocalScale(1);
    Run(InAnimCor());
}

void RougeLikeCardScript::SetOnClickFunc(Action action) {
    GetObject().Get<Button>()->SetOnClick({this, [this, action] {
                                               Select();
                                               action();
                                           }});
}

Task RougeLikeCardScript::InAnimCor() {
    // The card overshoots its resting height by 40 and then settles back to 0.
    co_await SlideCor(-900, 40, 0.3F);
    co_await SlideCor(40, 0, 0.05F);
}

Task RougeLikeCardScript::SelectAnimCor() {
    co_await ScaleCor(1, 0.95F, 0.05F);
    // Started without waiting, so the flashes overlap the rest of the bounce. They begin 0.1
    // seconds apart and last 0.5 each, so the third ends about 0.7 seconds from here, well after
    // the bounce.
    Run(EffectAnimCor());
    co_await ScaleCor(0.95F, 1.1F, 0.1F);
    co_await ScaleCor(1.1F, 1, 0.05F);
}

Task RougeLikeCardScript::EffectAnimCor() {
    for (const Ref<Image>& image : m_effectImages) {
        Run(EffectCor(image));
        co_await Seconds(0.1F);
    }
}

Task RougeLikeCardScript::EffectCor(Ref<Image> image) {
    image->SetActive(true);
    return Tween(0.5F, [image](float t) {
        image->GetObject().SetLocalScale(Lerp(1.F, 3.8F, t));
        image->SetAlpha(1 - t);
    });
}

Task RougeLikeCardScript::SlideCor(float from, float to, float seconds) {
    return Tween(seconds, [this, from, to](float t) {
        GetObject().SetAnchoredPosition({GetObject().AnchoredPosition().x, Lerp(from, to, t)});
    });
}

Task RougeLikeCardScript::ScaleCor(float from, float to, float seconds) {
    return Tween(seconds, [this, from, to](float t) { GetObject().SetLocalScale(Lerp(from, to, t)); });
}

}  // namespace hexfront
