/*
 * Builds the standard activity parts with one option changed, gives the camera, if there is one, a
 * plain background, and returns the parts for the caller to fill.
 */
#include "devtools/samples/SampleGround.h"

#include "engine/render/Camera.h"

#include "activity/base/ActivitySceneBuilder.h"

namespace vandoria {

ActivityScene SampleGround() {
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    ActivityScene parts = ActivitySceneBuilder::Build(options);
    if (parts.camera) {
        parts.camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
        parts.camera->backgroundColor = SAMPLE_SAND;
    }
    return parts;
}

}  // namespace vandoria
