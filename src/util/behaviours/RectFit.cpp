/*
 * Refits the object to its parent each frame, doing nothing unless both have a RectTransform.
 */
#include "util/behaviours/RectFit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

ENGINE_COPYABLE(RectFit);

using namespace engine;

void RectFit::Update() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    auto* parent = own ? dynamic_cast<RectTransform*>(own->parent()) : nullptr;
    if (!parent) return;
    const Rect r = own->rect(), p = parent->rect();
    // An empty rectangle would mean dividing by zero below.
    if (r.width <= 0 || r.height <= 0) return;
    // A 200 x 100 rectangle in a 100 x 100 parent gives min(0.5, 1, 1) = 0.5.
    const float s = std::min({p.width / r.width, 1.0f, p.height / r.height});
    own->localScale = Vector3(s, s, s);
}

}  // namespace vandoria
