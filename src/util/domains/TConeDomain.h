#pragma once
#include "util/domains/Domain.h"

namespace vandoria {

// A sampling domain on the side of a truncated cone along the object's local y axis.
class TConeDomain : public Domain {
public:
    float radius0 = 0.0f;  // radius at the base (height 0)
    float radius1 = 0.0f;  // radius at the top
    float height = 0.0f;

    // A random point of the side surface in world space: angle first, then height, each
    // drawn evenly (so points are even in angle and height, not in area).
    engine::Vector3 Sample() override;
};

}  // namespace vandoria
