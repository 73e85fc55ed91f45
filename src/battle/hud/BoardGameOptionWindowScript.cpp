/*
 * Leaves the volume handling to HomeOptionWindowScript: Awake hands it the three sliders, and Save
 * passes straight on to it.
 */
#include "battle/hud/BoardGameOptionWindowScript.h"

#include "story/home/HomeOptionWindowScript.h"

namespace hexfront {

void BoardGameOptionWindowScript::Describe(Fields<BoardGameOptionWindowScript>& fields) {
    fields.Add("masterSlider", &BoardGameOptionWindowScript::m_maseterSlider)
        .Add("bgmSlider", &BoardGameOptionWindowScript::m_bgmSlider)
        .Add("seSlider", &BoardGameOptionWindowScript::m_seSlider);
}

void BoardGameOptionWindowScript::Save() {
    HomeOptionWindowScript::Save();
}

// The sliders are dereferenced here, so all three fields must be set before Awake.
void BoardGameOptionWindowScript::Awake() {
    HomeOptionWindowScript::BindVolumes(*m_maseterSlider, *m_bgmSlider, *m_seSlider);
}

}  // namespace hexfront
