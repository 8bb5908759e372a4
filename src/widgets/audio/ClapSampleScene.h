#pragma once

namespace vandoria {

// "ClapSample": the clap and whistle detector on its own (`--scene ClapSample`), a developer
// scene: a clap counter and a whistle counter, each a disc with its count and a ring per
// sound, both callbacks set (each logs "[ClapSample] clap N" / "whistle N"), and a round
// button at the bottom that turns listening off and on.
struct ClapSampleScene {
    static constexpr const char* NAME = "ClapSample";
    static void Register();
    static void Build();
};

}  // namespace vandoria
