#pragma once

#include <string_view>
#include <vector>

#include "framework/dialogs/NoticeWindow.h"
#include "framework/screens/UIBaseScript.h"

namespace hexfront {

/// Toasts: short messages that block nothing. The newest shows at the rest position and pushes the others up.
class NoticeWindowManager : public UIBaseScript {
public:
    static void Describe(Fields<NoticeWindowManager>& fields) {
        fields.Add("panel", &NoticeWindowManager::m_panel).Add("parent", &NoticeWindowManager::m_parent);
    }

    static Ref<NoticeWindowManager> GetInstance() { return s_instance; }

    void Init() override;

    void AddMessage(std::string_view messageText);
    void AddTutorialMessage() { AddMessage("チュートリアルでは出来ません"); }
    void AddTestMessage() { AddMessage("テストバージョンでは利用できません"); }

private:
    /// An idle panel, or else a new one, or else the one that has been shown longest.
    Ref<NoticeWindow> TakePanel();

    static inline Ref<NoticeWindowManager> s_instance;

    /// The hidden original that the panels are copies of.
    Ref<NoticeWindow> m_panel;
    Ref<Object> m_parent;
    std::vector<Ref<NoticeWindow>> m_list;
};

}  // namespace hexfront
