/*
 * Ties sliders and frame rate buttons to the settings record held by ConnectionManager. Moving a
 * slider or pressing a rate button changes both the running game and the record in memory, and
 * Save, which the cancel button runs, hands the record over for storing. BindVolumes is static, so
 * it works for sliders outside this dialog too.
 */
#include "story/home/HomeOptionWindowScript.h"

#include "framework/dialogs/WindowManager.h"
#include "framework/sound/BgmManager.h"
#include "player/ConnectionManager.h"
#include "story/home/OutwardLinks.h"

namespace hexfront {
namespace {

void Bind(Slider& slider, int& volume, void (*apply)(int)) {
    // The volume is captured by reference, so the record must outlive the slider. The cast drops
    // fractions: 49.9 is stored as 49.
    const auto change = [&volume, apply](float value) {
        volume = static_cast<int>(value);
        apply(volume);
    };
    // The value is set before the listener is added, so showing the stored volume does not count
    // as a change.
    slider.SetValue(static_cast<float>(volume));
    slider.OnValueChanged().Add({&slider, change});
}

}  // namespace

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

SystemSaveData& HomeOptionWindowScript::BindVolumes(Slider& master, Slider& bgm, Slider& se) {
    SystemSaveData& settings = ConnectionManager::GetInstance()->GetSystemSaveData();
    Bind(master, settings.Master, &SetMaster);
    Bind(bgm, settings.Bgm, &SetBGM);
    Bind(se, settings.Se, &SetSE);
    return settings;
}

void HomeOptionWindowScript::Save() {
    ConnectionManager::GetInstance()->SaveSystemData();
}

void HomeOptionWindowScript::Awake() {
    m_systemSaveData = &BindVolumes(*m_masterSlider, *m_bgmSlider, *m_seSlider);

    m_twitterButton->SetOnClick(&AskToOpenSocialPage);
    m_discordButton->SetOnClick(&AskToOpenChatPage);
    // Buttons and kFrameRates share their order: button i sets rate i. The index is captured by
    // value, since the loop is over when a click comes.
    for (std::size_t i = 0; i < SystemSaveData::kFrameRates.size(); ++i) {
        m_fpsButtons[i]->SetOnClick({this, [this, i] { SetFrameRate(SystemSaveData::kFrameRates[i]); }});
    }
    ShowFrameRate();
}

void HomeOptionWindowScript::SetFrameRate(int rate) {
    // The rate must be set before ShowFrameRate, which reads it back from Time.
    Time::SetTargetFrameRate(rate);
    m_systemSaveData->FrameRate = rate;
    ShowFrameRate();
}

void HomeOptionWindowScript::ShowFrameRate() {
    for (std::size_t i = 0; i < SystemSaveData::kFrameRates.size(); ++i) {
        // The button of the current rate cannot be pressed, which marks it as the chosen one.
        m_fpsButtons[i]->SetInteractable(SystemSaveData::kFrameRates[i] != Time::TargetFrameRate());
    }
}

}  // namespace hexfront
