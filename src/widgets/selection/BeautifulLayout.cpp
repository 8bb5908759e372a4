/*
 * Every frame the children's places are computed afresh from the rectangle and the child count, so
 * added or resized children need no notice. Columns are chosen first, rows follow from them, and
 * only then are the placed centres compared to find a common scale.
 */
#include "widgets/selection/BeautifulLayout.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(BeautifulLayout);

using engine::RectTransform;

void BeautifulLayout::Start() { rect = gameObject()->GetComponent<RectTransform>(); }

// Seven children in a 400 by 200 rectangle give sqrt(7 / 0.5) = 3.74, so 4 columns and 2 rows,
// holding 4 and 3.
void BeautifulLayout::ArrangeAuto() {
    if (!rect) rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const engine::Rect r = rect->rect();
    std::vector<engine::Transform*> children;
    for (int i = 0; i < transform()->childCount(); ++i) children.push_back(transform()->GetChild(i));
    const int N = static_cast<int>(children.size());
    if (N == 0 || r.width <= 0.0f || r.height <= 0.0f) return;
    // Halves round to the even neighbour.
    const int C = static_cast<int>(std::nearbyint(std::sqrt(static_cast<float>(N) / (r.height / r.width))));
    // One child in a very tall rectangle can round to no column; leaving here also keeps the
    // division by C valid.
    if (C <= 0) return;
    const int R = (N + C - 1) / C;
    int k = 0;
    for (int i = 0; i < R && k < N; ++i) {
        const float cy = r.y + r.height - (static_cast<float>(i) + 0.5f) * r.height / static_cast<float>(R);
        const int m = std::min(C, N - k);
        for (int j = 0; j < m; ++j, ++k) {
            const float cx = r.x + (static_cast<float>(j) + 0.5f) * r.width / static_cast<float>(m);
            children[static_cast<size_t>(k)]->localPosition = engine::Vector3(cx, cy, 0.0f);
        }
    }
    auto* first = dynamic_cast<RectTransform*>(children[0]);
    elementSize = (first ? first->rect().width : 0.0f) + static_cast<float>(margin);
    engine::Debug::Log(std::to_string(elementSize));
    float nearest = std::numeric_limits<float>::infinity();
    for (int a = 0; a < N; ++a)
        for (int b = a + 1; b < N; ++b)
            nearest = std::min(nearest, engine::Vector3(children[static_cast<size_t>(a)]->localPosition -
                                                        children[static_cast<size_t>(b)]->localPosition)
                                            .magnitude());
    // With a single child `nearest` stays infinite and nothing is scaled. Coinciding children are
    // left out too, as a distance of 0 would give scale 0. Centres 80 apart with an elementSize of
    // 100 give 0.8.
    if (nearest > 0.0f && nearest < elementSize) {
        const float s = nearest / elementSize;
        for (auto* c : children) c->localScale = engine::Vector3(s, s, s);
    }
}

}  // namespace vandoria
