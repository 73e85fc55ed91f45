// A quest's board map text, from the quest table of a package, as the battle reads it and lays its cells.
#include "FuzzEngine.h"
#include "data/MapData.h"
#include "data/MapPos.h"
#include "engine/data/Json.h"

using namespace hexfront;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<MapData> board = FromJson<MapData>(fuzz::AsText(data, size));
    // Most inputs are no board at all; being turned down without a crash is all that is asked of
    // them.
    if (!board) return 0;

    // Comparing the parsed lists rather than the text lets spacing and key order differ.
    const std::optional<MapData> again = FromJson<MapData>(ToJson(*board));
    fuzz::Require(again && again->Nodes == board->Nodes && again->Es == board->Es && again->Br == board->Br &&
                      again->Br2 == board->Br2,
                  "a board is written back as it was read");
    for (const std::vector<Vec2i>* cells : {&board->Nodes, &board->Es, &board->Br, &board->Br2}) {
        for (const Vec2i cell : *cells) {
            // A map may name cells off the board, and the promises below are made only for cells
            // on it.
            if (!MapData::IsInside(cell)) continue;
            // Laying a cell out in space and looking it up again must not land in a neighbour
            // through rounding.
            fuzz::Require(MapPos::ToMapPos(MapPos::To3DPos(cell)) == cell,
                          "a cell's centre lies in that cell");
            fuzz::Require(MapPos::GetLength(cell, cell) == 0 &&
                              MapPos::GetLength(cell, {0, 0}) == MapPos::GetLength({0, 0}, cell),
                          "the distance between cells is a distance");
        }
    }
    return 0;
}
