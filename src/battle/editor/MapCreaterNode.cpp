/*
 * Shows the editable state of a cell through the colours of its three sprites.
 */
#include "battle/editor/MapCreaterNode.h"

namespace hexfront {

void MapCreaterNode::Describe(Fields<MapCreaterNode>& fields) {
    fields.Add("mainSprite", &MapCreaterNode::m_mainSprite)
        .Add("blockSprite", &MapCreaterNode::m_blockSprite)
        .Add("spawnSprite", &MapCreaterNode::m_spawnSprite);
}

void MapCreaterNode::_Update() {
    // Listed in the order of Obstacle, whose value is the index; at() throws for a value without a
    // colour.
    constexpr std::array kObstacleColors{kClear, kBlack, Color{0, 0, 1, 1}};
    m_mainSprite->SetColor(isVisible ? kWhite : Color{0.5F, 0.5F, 0.5F, 1});
    m_blockSprite->SetColor(kObstacleColors.at(static_cast<std::size_t>(Block)));
    m_spawnSprite->SetColor(isSpawner ? Color{1, 0, 0, 1} : kClear);
}

}  // namespace hexfront
