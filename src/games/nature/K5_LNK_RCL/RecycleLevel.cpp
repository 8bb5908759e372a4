/*
 * Each level's Gen sets the residue types first, then may throw a few residues far out, and calls
 * SeparateResidues last, so that separation works on the final layout.
 */
#include "games/nature/K5_LNK_RCL/RecycleLevel.h"

#include <cmath>

#include "engine/math/Random.h"

namespace vandoria {

void K5_LNK_RCL::RecycleLevel::FarMoves(K5_LNK_RCL& game, int moves) {
    for (int m = 0; m < moves; ++m) {
        // The draw is used as radians, as the game always did.
        const float a = engine::Random::Range(0.0f, 180.0f);
        // Draws are independent, so one residue can be picked twice and fewer than `moves` may end
        // up far out.
        const int index = engine::Random::Range(0, static_cast<int>(game.residues.size()));
        // Sine and cosine of one angle keep the horizontal distance at residues_far; a = 0 gives
        // (0, 100, residues_far).
        game.MoveRes(index, engine::Vector3(game.residues_far * std::sin(a), 100.0f, game.residues_far * std::cos(a)));
    }
}

void Level1::Gen(K5_LNK_RCL& game) {
    game.SetResidueTypes({0, 3}, 3, game.residues_near);
    game.SeparateResidues();
}

void Level2::Gen(K5_LNK_RCL& game) {
    game.SetResidueTypes({2, 0, 3}, 3, game.residues_near);
    FarMoves(game, 2);
    game.SeparateResidues();
}

void Level3::Gen(K5_LNK_RCL& game) {
    game.SetResidueTypes({4, 2, 0, 3}, 4, game.residues_near);
    FarMoves(game, 4);
    game.SeparateResidues();
}

void Level4::Gen(K5_LNK_RCL& game) {
    game.SetResidueTypes({1, 4, 2, 0, 3}, 4, game.residues_far);
    game.SeparateResidues();
}

}  // namespace vandoria
