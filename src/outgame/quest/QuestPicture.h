#pragma once

#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Image.h"

namespace hexfront {

/// A view of the land in which a group of quests is fought. Template: `QuestPicture`.
class QuestPicture : public Component {
public:
    static void Describe(Fields<QuestPicture>& fields) {
        fields.Add("image", &QuestPicture::m_image).Add("pictures", &QuestPicture::m_pictures);
    }

    void ShowGroup(int groupId);
    /// A quest that is in no group shows the first one's picture.
    void ShowQuest(int questId);

private:
    Ref<Image> m_image;
    /// The picture's name for each group.
    std::vector<std::string> m_pictures;
    int m_groupId = -1;
};

}  // namespace hexfront
