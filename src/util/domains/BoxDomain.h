#pragma once
#include "util/domains/Domain.h"

namespace vandoria {

// A sampling domain filling a box about the object's position.
class BoxDomain : public Domain {
public:
    engine::Vector3 size;  // half-extents along the world axes

    // The position plus an even draw in [-size, +size] on each axis, x first, then y, then z.
    engine::Vector3 Sample() override;
};

}  // namespace vandoria
