#include "ui/hud/UIWorldViewZoomIntro.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(UIWorldViewZoomIntro);

void UIWorldViewZoomIntro::Start() {
    if (!zoomControl) return;
    result = zoomControl->maxZoom();
    zoomControl->SetZoom(result);
    StartCoroutine(Run());
}

engine::Routine UIWorldViewZoomIntro::Run() {
    co_await engine::Wait::Frame();
    goRun = true;
}

void UIWorldViewZoomIntro::Update() {
    if (!goRun || !zoomControl) return;
    if (result > zoomControl->minZoom()) {
        // Never past the closest: a long frame's step would take an orthographic size to
        // nothing or below.
        result = std::max(zoomControl->minZoom(), result - engine::Time::deltaTime() * speed);
        zoomControl->SetZoom(result);
    } else {
        goRun = false;
    }
}

}  // namespace vandoria
