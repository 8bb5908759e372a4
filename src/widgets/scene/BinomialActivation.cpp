/*
 * Deactivates its object on creation when a draw of 0 or 1 gives 1.
 */
#include "widgets/scene/BinomialActivation.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(BinomialActivation);

void BinomialActivation::Awake() {
    if (engine::Random::Range(0, 2) == 1) gameObject()->SetActive(false);
}

}  // namespace vandoria
