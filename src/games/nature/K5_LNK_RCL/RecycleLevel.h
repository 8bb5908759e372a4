#pragma once
// The four levels of the beach: each lays out its containers and scatters its pieces.
#include "games/nature/K5_LNK_RCL/K5_LNK_RCL.h"

namespace vandoria {

class K5_LNK_RCL::RecycleLevel {
public:
    virtual ~RecycleLevel() = default;
    virtual void Gen(K5_LNK_RCL& game) = 0;

protected:
    // `moves` far moves: a piece dropped on the sand `residues_far` from the world origin.
    static void FarMoves(K5_LNK_RCL& game, int moves);
};

class Level1 : public K5_LNK_RCL::RecycleLevel {
public:
    void Gen(K5_LNK_RCL& game) override;
};
class Level2 : public K5_LNK_RCL::RecycleLevel {
public:
    void Gen(K5_LNK_RCL& game) override;
};
class Level3 : public K5_LNK_RCL::RecycleLevel {
public:
    void Gen(K5_LNK_RCL& game) override;
};
class Level4 : public K5_LNK_RCL::RecycleLevel {
public:
    void Gen(K5_LNK_RCL& game) override;
};

}  // namespace vandoria
