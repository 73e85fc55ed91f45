#include "battle/hud/BoardGameOptionWindowScript.h"

#include "framework/sound/BgmManager.h"
#include "player/ConnectionManager.h"

namespace hexfront {

void BoardGameOptionWindowScript::Describe(Fields<BoardGameOptionWindowScript>& fields) {
    fields.Add("masterSlider", &BoardGameOptionWindowScript::m_maseterSlider)
        .Add("bgmSlider", &BoardGameOptionWindowScript::m_bgmSlider)
        .Add("seSlider", &BoardGameOptionWindowScript::m_seSlider);
}

void BoardGameOptionWindowScript::Save() {
    ConnectionManager::GetInstance()->SaveSystemData();
}

void BoardGameOptionWindowScript::Awake() {
    SystemSaveData& settings = ConnectionManager::GetInstance()->GetSystemSaveData();
    Bind(*m_maseterSlider, settings.Master, "Master");
    Bind(*m_bgmSlider, settings.Bgm, "BGM");
    Bind(*m_seSlider, settings.Se, "SE");
}

// The settings belong to the game service, which outlives every dialog.
void BoardGameOptionWindowScript::Bind(Slider& slider, int& volume, std::string_view parameter) {
    slider.SetValue(static_cast<float>(volume));
    const auto change = [&volume, parameter](float value) {
        volume = static_cast<int>(value);
        BgmManager::SetVolume(parameter, volume);
    };
    slider.OnValueChanged().Add({this, change});
}

}  // namespace hexfront
