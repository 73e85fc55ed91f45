/*
 * Shows a background picture once it has loaded; until then the image stays as it was.
 */
#include "framework/frame/BackGroundImageScript.h"

#include "assets/StreamingAssetManager.h"

namespace hexfront {

void BackGroundImageScript::Awake() {
    s_instance = this;
    Hide();
}

void BackGroundImageScript::SetSpriteAsync(BackGroundType type) {
    if (type == BackGroundType::None) return Hide();
    StreamingAssetManager::GetInstance()->LoadBackGround(type, ShowWhenItComes());
}

void BackGroundImageScript::SetSpriteAsync(const std::string& path) {
    StreamingAssetManager::GetInstance()->LoadBackSpriteCor(path, ShowWhenItComes());
}

void BackGroundImageScript::Hide() {
    // Also outdates a picture that is still loading, which would otherwise switch the image back
    // on.
    ++m_request;
    m_image->SetEnabled(false);
}

Callback<SpritePtr> BackGroundImageScript::ShowWhenItComes() {
    return {this, [this, request = ++m_request](SpritePtr sprite) {
                // If requests 4 and 5 are both loading, only 5 passes, in whichever order they
                // arrive.
                if (request != m_request) return;
                m_image->SetSprite(std::move(sprite));
                m_image->SetEnabled(true);
            }};
}

}  // namespace hexfront
