#include "widgets/completion/DynamicCompletion.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "widgets/completion/DynamicCompletionPiece.h"

namespace vandoria {

ENGINE_COPYABLE(DynamicCompletion);
ENGINE_COPYABLE(CompletionDynamicBox);

using namespace engine;

void DynamicCompletion::Start() {
    std::vector<DynamicCompletionPiece*> pieces = GetComponentsInChildren<DynamicCompletionPiece>();
    const int n = static_cast<int>(pieces.size());
    if (n == 0 || !linePlace) return;
    const Vector3 centre = linePlace->transform()->position();
    const float length = linePlace->transform()->localScale.x;
    const float half = length * 0.5f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        DynamicCompletionPiece* piece = pieces[i];
        piece->Init();
        const Bounds b = piece->ComputeBounds();
        const float fit = margin + std::max(b.extents.x, b.extents.y);
        const float s = fit > half ? half / fit : 1.0f;
        Transform* t = piece->transform();
        const Vector3 p = t->position();
        // The centre of the piece's bounds, not its origin, goes to the middle of slot i.
        const float x = centre.x + (length / 2) * ((2.0f * i + 1) / static_cast<float>(n) - 1) - s * (b.center.x - p.x);
        t->SetPosition(Vector3(x, centre.y, p.z));
        t->localScale = t->localScale * s;
    }
}

}  // namespace vandoria
