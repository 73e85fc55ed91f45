#pragma once

#include <vector>

#include "engine/data/Fields.h"

namespace hexfront {

/// A quest's board, as the map editor writes it and the battle builds it. A position is a column and a row.
struct MapData {
    static constexpr int kWidth = 10;
    static constexpr int kHeight = 8;

    static void Describe(Fields<MapData>& fields) {
        fields.Add("Nodes", &MapData::Nodes)
            .Add("Es", &MapData::Es)
            .Add("Br", &MapData::Br)
            .Add("Br2", &MapData::Br2);
    }

    static bool IsInside(Vec2i cell) {
        return cell.x >= 0 && cell.x < kWidth && cell.y >= 0 && cell.y < kHeight;
    }

    std::vector<Vec2i> Nodes;  ///< The cells.
    std::vector<Vec2i> Es;     ///< Where enemies spawn. These are cells even when `Nodes` leaves them out.
    std::vector<Vec2i> Br;     ///< Obstacles that stop every direct shot.
    std::vector<Vec2i> Br2;    ///< Obstacles that the allies shoot through.
};

}  // namespace hexfront
