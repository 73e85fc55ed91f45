#include "story/home/HomeOptionWindowScript.h"

#include "framework/dialogs/WindowManager.h"
#include "framework/sound/BgmManager.h"
#include "player/ConnectionManager.h"
#include "story/home/OutwardLinks.h"

namespace hexfront {

void WindowManager::AddHomeOptionWindow() {
    Open("HomeOptionWindow",
         [](Dialog dialog) { dialog.CloseOnClick("CancelButton", &HomeOptionWindowScript::Save); });
}

void HomeOptionWindowScript::Describe(Fields<HomeOptionWindowScript>& fields) {
    fields.Add("masterSlider", &HomeOptionWindowScript::m_masterSlider)
        .Add("bgmSlider", &HomeOptionWindowScript::m_bgmSlider)
        .Add("seSlider", &HomeOptionWindowScript::m_seSlider)
        .Add("fpsButtons", &HomeOptionWindowScript::m_fpsButtons)
        .Add("twitterButton", &HomeOptionWindowScript::m_twitterButton)
        .Add("discordButton", &HomeOptionWindowScript::m_discordButton);
}

void HomeOptionWindowScript::SetMaster(int value) {
    BgmManager::SetVolume("Master", value);
}

void HomeOptionWindowScript::SetBGM(int value) {
    BgmManager::SetVolume("BGM", value);
}

void HomeOptionWindowScript::SetSE(int value) {
    BgmManager::SetVolume("SE", value);
}

void HomeOptionWindowScript::Save() {
    ConnectionManager::GetInstance()->SaveSystemData();
}

void HomeOptionWindowScript::Awake() {
    m_systemSaveData = &ConnectionManager::GetInstance()->GetSystemSaveData();
    BindVolume(*m_masterSlider, &SystemSaveData::Master, &SetMaster);
    BindVolume(*m_bgmSlider, &SystemSaveData::Bgm, &SetBGM);
    BindVolume(*m_seSlider, &SystemSaveData::Se, &SetSE);

    m_twitterButton->SetOnClick(&AskToOpenSocialPage);
    m_discordButton->SetOnClick(&AskToOpenChatPage);
    for (std::size_t i = 0; i < kFrameRates.size(); ++i) {
        m_fpsButtons[i]->SetOnClick({this, [this, i] { SetFrameRate(kFrameRates[i]); }});
    }
    ShowFrameRate();
}

void HomeOptionWindowScript::BindVolume(Slider& slider, int SystemSaveData::*volume, void (*apply)(int)) {
    slider.SetValue(static_cast<float>(m_systemSaveData->*volume));
    slider.OnValueChanged().Add({this, [this, volume, apply](float value) {
                                     m_systemSaveData->*volume = static_cast<int>(value);
                                     apply(m_systemSaveData->*volume);
                                 }});
}

void HomeOptionWindowScript::SetFrameRate(int rate) {
    Time::SetTargetFrameRate(rate);
    m_systemSaveData->FrameRate = rate;
    ShowFrameRate();
}

void HomeOptionWindowScript::ShowFrameRate() {
    for (std::size_t i = 0; i < kFrameRates.size(); ++i) {
        m_fpsButtons[i]->SetInteractable(kFrameRates[i] != Time::TargetFrameRate());
    }
}

}  // namespace hexfront
