/*
 * Generates one square maze in the grid, opens a start and an end in its outer wall and turns some
 * wall cells into holes. GenMaze runs its stages in a fixed order, because each reads the codes
 * left by the one before: carving leaves passages, labels and untouched cells, FindB picks the end
 * and the hole candidates from them, and only later do the untouched cells become WALL. The draws
 * from the shared Random decide the result, so adding or reordering draws changes the maze a seed
 * gives.
 */
#include "games/visual/K6_GME_LBR/MazeGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

#include "util/math/MathUtils.h"

namespace vandoria {

using engine::Random;

// Outside reads the same as unvisited, so callers looking for free cells must test IsInner as
// well.
int MazeGenerator::Sample(Cell p) const {
    if (p.x < 0 || p.y < 0 || p.x >= R || p.y >= R) return -1;
    return grid[p.y * R + p.x];
}

void MazeGenerator::SetV(Cell p, int v) {
    if (p.x < 0 || p.y < 0 || p.x >= R || p.y >= R) return;
    grid[p.y * R + p.x] = v;
}

// With R = 6 the centre is 2.5: cell (4, 2) is 1.5 away in x and 0.5 in y, so D = 1 gives (5, 2),
// in the outer wall.
MazeGenerator::Cell MazeGenerator::Dsp(Cell p, int D) const {
    const float c = (R - 1) * 0.5f;
    const float dx = std::abs(p.x - c), dy = std::abs(p.y - c);
    if (dx > dy) p.x += p.x >= c ? D : -D;
    else p.y += p.y >= c ? D : -D;
    return p;
}

MazeGenerator::Cell MazeGenerator::randomEdgePos(int edge) const {
    const int r = Random::Range(0, R);
    switch (edge) {
        case 0: return {0, r};
        case 1: return {R - 1, r};
        case 2: return {r, 0};
        default: return {r, R - 1};
    }
}

bool MazeGenerator::IsInner(Cell p) const { return p.x >= 1 && p.y >= 1 && p.x <= R - 2 && p.y <= R - 2; }

bool MazeGenerator::IsEdge(Cell p) const {
    return IsInner(p) && (p.x == 1 || p.y == 1 || p.x == R - 2 || p.y == R - 2);
}

void MazeGenerator::GenMaze() {
    // The cap keeps the labels, at most 512 * 512 - 1 = 262143, below WALL.
    R = std::clamp(R, 4, MAX_R);
    grid.assign(static_cast<size_t>(R) * R, -1);
    flagCache.assign(static_cast<size_t>(R) * R, -1);

    // Carving.
    const int e = Random::Range(0, 4);
    carveStart = Dsp(randomEdgePos(e), -1);
    std::vector<Cell> stack;
    Cell c = carveStart;
    std::vector<Cell> N;
    // Each round opens c, steps to one random unvisited neighbour and labels the others with c's
    // index, for example 20 for (2, 3) at R = 6. A labelled cell no longer reads as unvisited, so
    // it stands as a wall unless backtracking opens it.
    for (;;) {
        N.clear();
        for (const Cell& d : nl) {
            const Cell n = Add(c, d);
            if (IsInner(n) && Sample(n) == -1) N.push_back(n);
        }
        stack.push_back(c);
        SetV(c, PATHED);
        if (!N.empty()) {
            const int count = static_cast<int>(N.size());
            for (int k = 0; k < count; ++k) std::swap(N[Random::Range(0, count)], N[Random::Range(0, count)]);
            for (size_t k = 1; k < N.size(); ++k) SetV(N[k], Label(c));
            c = N[0];
            continue;
        }
        bool found = false;
        Cell candidate;
        // At a dead end, go back along the stack to a cell that has a wall under its own label
        // with unvisited ground behind it, and carve on through that wall. The scan does not stop
        // at the first match, so the last one found wins.
        while (!found) {
            if (stack.size() < 2) break;
            stack.pop_back();
            const Cell g = stack.back();
            for (const Cell& t : nl) {
                const Cell n = Add(g, t);
                if (!IsInner(n) || Sample(n) != Label(g)) continue;
                for (const Cell& u : nl) {
                    const Cell m = Add(n, u);
                    if (IsInner(m) && Sample(m) == -1) {
                        candidate = n;
                        found = true;
                    }
                }
            }
        }
        if (!found) break;
        c = candidate;
    }

    // The start: a passage of the inner ring, walked side by side.
    std::vector<Cell> ring;
    auto take = [&](Cell p) {
        if (Sample(p) == PATHED) ring.push_back(p);
    };
    // The four walks share their end cells, so a corner passage is listed twice and is twice as
    // likely to be drawn.
    for (int x = 1; x <= R - 2; ++x) take({x, 1});
    for (int y = 1; y <= R - 2; ++y) take({R - 2, y});
    for (int x = R - 2; x >= 1; --x) take({x, R - 2});
    for (int y = R - 2; y >= 1; --y) take({1, y});
    a_pos = ring.empty() ? carveStart : ring[Random::Range(0, static_cast<int>(ring.size()))];

    std::vector<Cell> goodHoles;
    // Must run while a_pos is still the inner cell, since the search walks inner passages only;
    // both ends move out into the wall afterwards.
    b_pos = FindB(a_pos, goodHoles);
    engine::Debug::Log(std::to_string(maz_counter) + " (" + std::to_string(b_pos.x) + ", " + std::to_string(b_pos.y) +
                       ")");
    ++maz_counter;

    a_pos = Dsp(a_pos, 1);
    b_pos = Dsp(b_pos, 1);
    SetV(a_pos, START);
    SetV(b_pos, END);

    // Gaps in the outer wall.
    auto next = [&](Cell p) {
        for (const Cell& d : nl) {
            const Cell n = Add(p, d);
            if (n == a_pos || n == b_pos) return true;
        }
        return false;
    };
    auto passage = [&](Cell p) {
        for (const Cell& d : nl)
            if (Sample(Add(p, d)) == PATHED) return true;
        return false;
    };
    // A gap needs untouched wall on both sides along its step, no start or end beside it and a
    // passage next to it. The random number is drawn even for a blocked cell, so blocking does not
    // shift the later draws.
    auto gap = [&](Cell p, Cell step) {
        const bool blocked = !(Sample(Sub(p, step)) == -1 && Sample(Add(p, step)) == -1) || next(p);
        if (Sample(p) != -1) return;
        const float v = Random::value();
        if (v <= whiteHoleProbability && !blocked && passage(p)) SetV(p, PATHED);
    };
    for (int x = 0; x <= R - 2; ++x) gap({x, 0}, {1, 0});
    for (int y = 0; y <= R - 2; ++y) gap({R - 1, y}, {0, 1});
    for (int x = R - 1; x >= 1; --x) gap({x, R - 1}, {-1, 0});
    for (int y = R - 1; y >= 1; --y) gap({0, y}, {0, -1});

    // Has to wait until the gaps are made, as they recognise untouched wall by -1. From here on
    // any code of 0 or more means wall, labelled or not.
    for (int& v : grid)
        if (v == -1) v = WALL;

    // Holes: first where the way turns, then in random inner walls.
    MathUtils::Shuffle(goodHoles);
    int placed = 0;
    for (size_t k = 0; k < goodHoles.size() && placed < numHoles; ++k, ++placed) SetV(goodHoles[k], HOLE);
    if (placed < numHoles) {
        std::vector<Cell> walls;
        for (int x = 1; x <= R - 2; ++x)
            for (int y = 1; y <= R - 2; ++y)
                if (Sample({x, y}) >= 0) walls.push_back({x, y});
        // Holes set above have a negative code and were not collected, and erasing each pick
        // prevents repeats. If the walls run out, fewer holes are placed.
        for (; placed < numHoles && !walls.empty(); ++placed) {
            const int k = Random::Range(0, static_cast<int>(walls.size()));
            SetV(walls[k], HOLE);
            walls.erase(walls.begin() + k);
        }
    }
}

MazeGenerator::Cell MazeGenerator::FindB(Cell source, std::vector<Cell>& goodHoles) {
    // A fresh round of marks: every cell unmarked.
    std::fill(flagCache.begin(), flagCache.end(), flagCounter - 1);
    std::vector<PathStep> nodes;
    nodes.push_back({-1, -1, source, 0.0f});
    Mark(source);
    size_t layerBegin = 0, layerEnd = 1;
    while (layerBegin < layerEnd) {
        for (size_t k = layerBegin; k < layerEnd; ++k)
            for (int i = 0; i < 4; ++i) {
                // A copy, because push_back below may move the vector's storage and leave a
                // reference dangling.
                const PathStep q = nodes[k];
                const Cell n = Add(q.p, nl[i]);
                if (!IsInner(n) || Marked(n) || Sample(n) != PATHED) continue;
                // The first step counts as straight: two steps right and one in y cost 0.5 + 0.5 +
                // 1 = 2.
                const float diff = q.diff + ((q.dir == -1 || q.dir == i) ? 0.5f : 1.0f);
                nodes.push_back({static_cast<int>(k), i, n, diff});
                Mark(n);
            }
        layerBegin = layerEnd;
        layerEnd = nodes.size();
    }
    // Layers are stored in order, so the first of equal difficulty comes first here too.
    int best = 0;
    bool any = false;
    for (size_t k = 0; k < nodes.size(); ++k)
        if (IsEdge(nodes[k].p) && (!any || nodes[k].diff > nodes[best].diff)) {
            best = static_cast<int>(k);
            any = true;
        }

    // Walks back from the end through the parents. Where the step into a cell differs from the
    // step out of it, the way turns, and h is the cell a ball would overshoot into: entering (3,
    // 2) along +x gives (4, 2). After a pick, d = 3 drops by one per turn, so the next two turns
    // are passed over and the third may be used.
    int d = 0;
    int last = -2;  // none seen
    const Cell outStart = Dsp(source, 1), outEnd = Dsp(nodes[best].p, 1);
    for (int k = best; k >= 0; k = nodes[k].parent) {
        const PathStep& r = nodes[k];
        if (r.dir == -1) continue;
        if (r.dir != last) {
            d -= 1;
            const Cell h = Add(r.p, nl[r.dir]);
            const int code = Sample(h);
            if (d <= 0 && (code == -1 || code >= 0) && !(h == source) && !(h == outStart) && !(h == outEnd)) {
                goodHoles.push_back(h);
                d = 3;
            }
        }
        last = r.dir;
    }
    return nodes[best].p;
}

}  // namespace vandoria
