/*
 * Finds a back camera by name or falls back to a drifting colour. StartCamera is a coroutine that
 * ends either with backCam filled and camAvailable true, or with rainbow true, which is what lets
 * Update animate the background.
 */
#include "ui/hud/NuvixCameraDevice.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(NuvixCameraDevice);

using engine::Debug;

engine::Routine NuvixCameraDevice::StartCamera() {
    // The permission is asked once; a refusal leaves the colour background.
    permissionAsked = true;
    if (!engine::Platform::RequestCameraPermission()) {
        Debug::Log(">>> CAMERA PERMISSION REFUSED <<<");
        rainbow = true;
        co_return;
    }
    const std::vector<CameraDevice> devices = devicesSource ? devicesSource() : std::vector<CameraDevice>{};
    if (devices.empty()) {
        Debug::Log(">>>CAMERA NO DEVICES ");
        camAvailable = false;
        co_await engine::Wait::Frame();
    }
    backCam.clear();
    // The loop has no early exit, so of several back cameras the last one listed is kept. An empty
    // list leaves backCam empty and ends in the colour fallback below.
    for (const CameraDevice& d : devices) {
        Debug::Log(">>> CAMERA DEVICE: " + d.name + " / FRONT: " + (d.isFrontFacing ? "True" : "False"));
        if (!d.isFrontFacing) {
            Debug::Log(">>> HAVE CAMERA: " + d.name);
            backCam = d.name;
        }
    }
    if (backCam.empty()) {
        Debug::Log(">>> NOT CAMERA DETECTED <<<");
        rainbow = true;
        co_return;
    }
    co_await engine::Wait::Seconds(1.0f);
    camAvailable = true;
}

void NuvixCameraDevice::Update() {
    if (!rainbow) return;
    if (t < 1.0f) {
        const float k = std::clamp(t, 0.0f, 1.0f);
        if (background) background->color = engine::Color::Lerp(a, b, k);
        // At a tenth per second one blend takes about ten seconds. The colour reached then becomes
        // the new start; without a ViewManager b stays as it is, so the colour holds still.
        t += engine::Time::deltaTime() * 0.1f;
    } else {
        t = 0.0f;
        a = b;
        if (ViewManager::instance) b = ViewManager::instance->GetColor(true, true);
    }
}

void NuvixCameraDevice::StopCam() {
    camAvailable = false;
    backCam.clear();
}

}  // namespace vandoria
