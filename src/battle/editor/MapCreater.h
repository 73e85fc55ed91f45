#pragma once

#include <string>
#include <vector>

#include "battle/editor/MapCreaterNode.h"
#include "data/MapData.h"

namespace hexfront {

/// The map editor. The three mouse buttons change a cell, L loads the scene's board text, and Q writes the
/// board to the log as the text that a quest's row carries.
class MapCreater : public Component {
public:
    static void Describe(Fields<MapCreater>& fields);

    void SetDataText(std::string text) { m_dataText = std::move(text); }

private:
    void Start() override;
    void Update() override;

    void Load();
    MapData ToMapData() const;
    void EditUnderPointer();

    int m_width = MapData::kWidth;
    int m_height = MapData::kHeight;
    /// The hidden original of the cells.
    Ref<MapCreaterNode> m_prefab;
    std::vector<Ref<MapCreaterNode>> nodes;
    std::string m_dataText;
};

}  // namespace hexfront
