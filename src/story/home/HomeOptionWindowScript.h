#pragma once

#include <array>

#include "engine/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "player/SystemSaveData.h"

namespace hexfront {

/// The settings dialog of the title and the home screen. A change takes effect at once, and is stored when
/// the dialog closes.
class HomeOptionWindowScript : public Component {
public:
    static void Describe(Fields<HomeOptionWindowScript>& fields);

    /// Volumes run from 0 to 100.
    static void SetMaster(int value);
    static void SetBGM(int value);
    static void SetSE(int value);

    /// Reads the settings anew and lets the sliders edit their volumes. The record is the game service's own,
    /// which outlives every dialog.
    static SystemSaveData& BindVolumes(Slider& master, Slider& bgm, Slider& se);

    static void Save();

private:
    void Awake() override;
    void SetFrameRate(int rate);
    void ShowFrameRate();

    Ref<Slider> m_masterSlider;
    Ref<Slider> m_bgmSlider;
    Ref<Slider> m_seSlider;
    std::array<Ref<Button>, SystemSaveData::kFrameRates.size()> m_fpsButtons;
    Ref<Button> m_twitterButton;
    Ref<Button> m_discordButton;
    SystemSaveData* m_systemSaveData = nullptr;
};

}  // namespace hexfront
