/*
 * Fades the outline colour's alpha along a half sine wave while "play" runs; PK3_LLK_DRP::Update
 * passes that colour to the material.
 */
#include "games/letters/PK3_LLK_DRP/OutlineGlow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"

#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRP.h"

namespace vandoria {

ENGINE_COPYABLE(OutlineGlow);

void OutlineGlow::Update() {
    if (!animator || !game) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    float alpha = 0.0f;
    if (state.IsName("play")) {
        const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
        // At t 0.5 the sine is 1, so alpha peaks at peakAlpha.
        alpha = peakAlpha * std::sin(t * 3.14159265f);
    }
    engine::Color c = game->outlineColor;
    c.a = alpha;
    game->outlineColor = c;
}

}  // namespace vandoria
