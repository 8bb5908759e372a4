/*
 * Plays a grow-and-fade on the object and the graphics found under it. Start stores the scale and
 * the graphics, Play stores their present colours, Update derives each frame from those stored
 * values rather than from the last frame, and ReShow cancels the animation and restores them.
 */
#include "widgets/scratch/ScaleAndHide.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(ScaleAndHide);

void ScaleAndHide::Start() {
    if (started) return;
    started = true;
    initScale = transform()->localScale;
    elms.clear();
    for (auto* g : GetComponentsInChildren<engine::Graphic>(true)) elms.emplace_back(g);
    KeepColors();
}

void ScaleAndHide::KeepColors() {
    colors.clear();
    // A missing graphic gets white as a filler, so colors and elms keep matching indices.
    for (auto& g : elms) colors.push_back(g ? g->color : engine::Color::white());
}

void ScaleAndHide::Play() {
    if (!started) Start();
    KeepColors();
    hidding = duration;
    playing_ = true;
    playFrame_ = engine::Time::frameCount();
}

void ScaleAndHide::Update() {
    if (!playing_ || engine::Time::frameCount() == playFrame_) return;
    hidding = std::max(hidding - engine::Time::deltaTime(), 0.0f);
    // A duration of 0 ends at once instead of never.
    const float t = duration > 0.0f ? (duration - hidding) / duration : 1.0f;
    // With the defaults and 0.3 s left, t is 0.4: the scale is 1.2 times the stored one and each
    // alpha 0.6 times its own.
    transform()->localScale = initScale * (1.0f + maxScale * t);
    for (size_t i = 0; i < elms.size() && i < colors.size(); ++i) {
        if (!elms[i]) continue;
        engine::Color c = colors[i];
        c.a *= 1.0f - t;
        elms[i]->color = c;
    }
    if (hidding <= 0.0f) {
        playing_ = false;
        gameObject()->SetActive(false);
        // The object is already inactive, so a ReShow made in the callback holds; the copy lets
        // the callback replace onEnd while it runs.
        if (auto end = onEnd) end();
    }
}

void ScaleAndHide::ReShow() {
    if (!started) Start();
    playing_ = false;
    hidding = 0.0f;
    transform()->localScale = initScale;
    gameObject()->SetActive(true);
    for (size_t i = 0; i < elms.size() && i < colors.size(); ++i)
        if (elms[i]) elms[i]->color = colors[i];
}

}  // namespace vandoria
