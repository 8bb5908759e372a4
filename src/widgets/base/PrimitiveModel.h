#pragma once

namespace vandoria {

// The builder of the widgets' sample models, "widgets/primitive_model": a root with a box
// collider and an animator (its "animator" controller path), and up to 16 "parts", each a
// primitive ("mesh": cube, sphere, capsule, cylinder) with a name, "color", "position",
// "scale", "rotation" and "tag"; a root "mesh" (with "color" and "scale") makes the root a
// shape too. Values out of range fall back to their defaults.
struct PrimitiveModel {
    static constexpr const char* BUILDER = "widgets/primitive_model";
    static void RegisterTemplates();
};

}  // namespace vandoria
