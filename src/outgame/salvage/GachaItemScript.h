#pragma once

#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/Prelude.h"
#include "engine/world/SpriteRenderer.h"
#include "player/Replies.h"

namespace hexfront {

/// A find of the fishing scene, which can show an item's icon.
class GachaItemScript : public Component {
public:
    static void Describe(Fields<GachaItemScript>& fields) {
        fields.Add("sprite", &GachaItemScript::m_sprite);
    }

    /// Any reward but an item leaves it as it is.
    void SetData(const GachaRewardData& data) {
        if (data.ItemType == reward_type::kItem)
            SetData(LocalDBAccesser::GetInstance()->GetItemParam(data.ItemId), data.value);
    }

    void SetData(const ItemRow* itemParam, int /*value*/) {
        SetActive(itemParam != nullptr);
        if (itemParam == nullptr) return;
        m_sprite->SetSprite(StreamingAssetManager::GetInstance()->LoadItemIcon(*itemParam));
        m_sprite->SetEnabled(true);
    }

private:
    Ref<SpriteRenderer> m_sprite;
};

}  // namespace hexfront
