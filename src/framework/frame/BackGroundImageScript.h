#pragma once

#include <string>

#include "assets/AssetKinds.h"
#include "engine/Prelude.h"
#include "engine/ui/Image.h"

namespace hexfront {

/// The full-screen picture behind a screen.
class BackGroundImageScript : public Component {
public:
    static void Describe(Fields<BackGroundImageScript>& fields) {
        fields.Add("image", &BackGroundImageScript::m_image);
    }
    static Ref<BackGroundImageScript> GetInstance() { return s_instance; }

    /// `None` hides the picture.
    void SetSpriteAsync(BackGroundType type);
    void SetSpriteAsync(const std::string& path);
    void Hide();

    const SpritePtr& GetCurrentSprite() const { return m_image->GetSprite(); }

private:
    void Awake() override;
    Callback<SpritePtr> ShowWhenItComes();

    static inline Ref<BackGroundImageScript> s_instance;

    Ref<Image> m_image;
    /// Counts the requests, so that a picture that arrives late cannot replace one that was asked for after
    /// it.
    unsigned m_request = 0;
};

}  // namespace hexfront
