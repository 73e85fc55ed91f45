#pragma once

#include <string>
#include <string_view>

#include "engine/Prelude.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// Everything between the start of the program and the title screen.
class SceneBootScript : public Component {
public:
    static void Describe(Fields<SceneBootScript>& fields);

    /// A byte count as the player reads it: "512Byte", "1.5KB", "2MB".
    static std::string ToSizeText(int size);

private:
    /// What the question panel shows, and what its two buttons do once they have hidden it.
    struct Question {
        std::string message;
        Action onAccept;
        Action onDecline;
    };

    void Awake() override;

    Task BootLoadCor();
    Task FollowLoadCor(SceneLoadPtr load);
    Task FetchPackagesCor();
    Task AskToDownloadCor(int totalSize);
    Task LoadTablesCor();
    Task BuildSharedPanelsCor();
    static void ApplySettings();

    void Ask(Question question);
    void ShowQuestion(const Question& question);
    void AskToResume(const Action& cancel, const Action& enter, const Action& resume);
    void AskToDeleteCache();
    /// Makes a tap anywhere run `action`, once.
    void OnAnyTap(Action action);

    void TurnSpinner(float progress);
    void ShowPackageProgress(int index, float progress, int count);

    Ref<Text> m_text;
    Ref<Object> m_messageObj;
    Ref<Text> m_messageText;
    Ref<Image> m_progressImage;
    Ref<Button> m_rightButton;
    Ref<Button> m_anyButton;
    Ref<Button> m_leftButton;
    bool m_isEnableDebug = false;
    Ref<Object> m_downloadRotateImageRectT;
    Ref<Object> m_checkWindowObj;
    Ref<Button> m_chacheResetButton;

    /// The boot's own question while it is unanswered. The cache question shares its panel, and gives it
    /// back.
    std::optional<Question> m_question;
};

}  // namespace hexfront
