#pragma once

#include "framework/screens/SceneBaseScript.h"
#include "player/QuestDataReceiver.h"

namespace hexfront {

class Image;
class QuestNodeScript;
class QuestPicture;

/// The sortie screen: the player picks a platoon for the chosen quest and sends it off. Its costs are only
/// checked here; the victory takes them.
class SceneQuest : public SceneBaseScript {
public:
    static void Describe(Fields<SceneQuest>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;
    void OnClickPlatoonIndexButton(int index);

private:
    void Awake() override;

    void UpdatePlatoonIndex(int index);
    void OnClickBackButton();
    void OnGoQuest();

    Task OnBeginCor();
    Task AnimCor();
    Task CharaAnimCor(int unitId, int index);

    Ref<QuestNodeScript> m_questNode;
    Ref<QuestPicture> m_picture;
    /// The band that the members drive along, and the hidden picture that theirs are copies of.
    Ref<Object> m_goEffect;
    Ref<Image> m_memberImage;

    QuestDataReceiver::Team m_platoonUnitDatum{};
    int m_currentPlatoonIndex = 0;
    /// Set once the platoon is on its way.
    bool m_isLock = false;
};

}  // namespace hexfront
