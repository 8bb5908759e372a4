#pragma once

namespace vandoria::DynamicRelations {

// The builder of the models the points show, "widgets/relation_model": a root with a box
// collider and an animator (its "animator" controller path), and up to 16 "parts", each a
// primitive ("mesh": cube, sphere, capsule, cylinder) with a name, "color", "position",
// "scale", "rotation" and "tag". Values out of range fall back to their defaults.
struct RelationModel {
    static constexpr const char* BUILDER = "widgets/relation_model";
    static void RegisterTemplates();
};

}  // namespace vandoria::DynamicRelations
