#pragma once

namespace vandoria::DynamicRelations {

// "RelationsSample": a game scene's standard parts with one board of a single pair (an
// apple on each side), for opening the widget on its own (`--scene RelationsSample`).
struct RelationSampleScene {
    static constexpr const char* NAME = "RelationsSample";
    static void Register();
    static void Build();
};

}  // namespace vandoria::DynamicRelations
