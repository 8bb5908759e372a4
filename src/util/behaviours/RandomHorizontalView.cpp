/*
 * Picks one of two facings at random when the object starts, overwriting whatever local scale it
 * had before.
 */
#include "util/behaviours/RandomHorizontalView.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(RandomHorizontalView);

void RandomHorizontalView::Start() {
    transform()->localScale = engine::Random::value() > 0.5f ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1);
}

}  // namespace vandoria
