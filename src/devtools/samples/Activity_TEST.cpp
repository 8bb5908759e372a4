/*
 * Drives the shared activity host from a few on-screen buttons. Start sets up the bar and the
 * congratulations; after that each press looks the host or its bar up afresh through
 * ActivityManager::instance, so no pointer is kept between frames. Without a host those presses do
 * nothing. PutObjectCam goes its own way: it needs only the template store and `camLoader`.
 */
#include "devtools/samples/Activity_TEST.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/GUI.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "util/assets/VFS.h"

namespace vandoria {

ENGINE_COPYABLE(Activity_TEST);

namespace {
// Null both without a host and with a host that has no bar, so callers need just one test.
ActivityBar* Bar() { return ActivityManager::instance ? ActivityManager::instance->bar.get() : nullptr; }
}  // namespace

void Activity_TEST::Start() {
    if (ActivityBar* bar = Bar()) bar->SetInfo(5, false);
    if (ActivityManager::instance) ActivityManager::instance->PrepareCongratsCompanion();
}

void Activity_TEST::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    if (GUI::Button(Rect(50, 10, 150, 50), "Increase")) {
        if (ActivityBar* bar = Bar()) {
            bar->Increase();
            engine::Debug::Log("[Activity_TEST] bar " + std::to_string(bar->winned) + "/" + std::to_string(bar->toWin));
        }
    }
    if (GUI::Button(Rect(50, 60, 150, 50), "Reset")) {
        if (ActivityBar* bar = Bar()) {
            bar->Reset();
            engine::Debug::Log("[Activity_TEST] bar reset");
        }
    }
    if (GUI::Button(Rect(50, 110, 150, 50), "PlayCongrat")) {
        if (ActivityManager* host = ActivityManager::instance) {
            // The next congratulation is chosen before the companion plays.
            host->NextCongrat();
            if (host->audioCompanion) host->audioCompanion->Play();
            engine::Debug::Log("[Activity_TEST] congratulation played");
        }
    }
    if (GUI::Button(Rect(50, 160, 150, 50), "Put Object Cam")) PutObjectCam();
}

void Activity_TEST::PutObjectCam() {
    VFS vfs(OBJECT_FOLDER);
    engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(OBJECT_NAME);
    engine::GameObject* obj = t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
    // A template that was not found and a failed instantiation both end here, with one error.
    if (!obj) {
        engine::Debug::LogError("[Activity_TEST] no object " + std::string(OBJECT_FOLDER) + OBJECT_NAME);
        return;
    }
    if (camLoader) camLoader->PutObjectInCamera(obj);
    engine::Debug::Log("[Activity_TEST] " + obj->name + " in the camera");
}

}  // namespace vandoria
