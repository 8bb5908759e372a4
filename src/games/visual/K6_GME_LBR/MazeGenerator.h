#pragma once
// The tilt maze's grid: passages carved inside a one-cell outer wall, a start and an end cell
// in that wall (the end where the way from the start is hardest), holes where a ball
// overshoots the turns of the way, and a few gaps in the outer wall. Pure logic on the
// shared seedable Random.
#include <vector>

#include "engine/math/Math.h"

namespace vandoria {

class MazeGenerator {
public:
    using Cell = engine::Vector2Int;

    static constexpr int WALL = 1000000;
    static constexpr int UNVISITED = -1;
    static constexpr int PATHED = -2;
    static constexpr int HOLE = -3;
    static constexpr int START = -4;
    static constexpr int END = -5;
    static constexpr int MAX_R = 512;  // larger sizes are clamped

    // One node of the layered search from the start.
    struct PathStep {
        int parent = -1;  // index of the parent node in the search; -1 for the root
        int dir = -1;  // index into nl of the step into this cell; -1 for the root
        Cell p;
        float diff = 0.0f;  // going straight costs 0.5, turning 1
    };

    float S = 5.0f;
    int R = 6;
    std::vector<int> grid;  // R * R, row y at y * R
    std::vector<int> flagCache;
    int flagCounter = 0;
    float whiteHoleProbability = 0.1f;
    int numHoles = 0;
    Cell a_pos, b_pos;
    Cell carveStart;  // where the carving began
    int maz_counter = 0;
    static constexpr Cell nl[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

    void GenMaze();
    // The code of p, -1 outside the grid.
    int Sample(Cell p) const;
    void SetV(Cell p, int v);
    // p moved by D cells (1 outward, -1 inward) along the axis on which it is farther from
    // the centre; y on a tie.
    Cell Dsp(Cell p, int D) const;
    Cell randomEdgePos(int edge) const;
    // A cell of the inner ring.
    bool IsEdge(Cell p) const;
    bool IsInner(Cell p) const;
    // The end cell: the hardest inner-ring cell to reach from `source`; the cells ahead of the
    // way's turns go into `goodHoles`.
    Cell FindB(Cell source, std::vector<Cell>& goodHoles);

    static Cell Add(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    static Cell Sub(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }

private:
    bool Marked(Cell p) const { return flagCache[p.y * R + p.x] == flagCounter; }
    void Mark(Cell p) { flagCache[p.y * R + p.x] = flagCounter; }
    int Label(Cell p) const { return R * p.y + p.x; }
};

}  // namespace vandoria
