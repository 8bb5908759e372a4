/*
 * Supplies the default start hook and static helpers that do nothing when the object to change is
 * null. A game that overrides Start must call this one to keep the congratulations prepared.
 */
#include "activity/base/LearningActivity.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "activity/host/ActivityManager.h"

namespace vandoria {

ENGINE_COPYABLE(LearningActivity);

void LearningActivity::Start() {
    if (ActivityManager::instance) ActivityManager::instance->PrepareCongratsCompanion();
}

void LearningActivity::SetParent(engine::GameObject* c, engine::GameObject* p, bool keepWorld) {
    if (!c) return;
    // A null p leaves c without a parent.
    c->transform()->SetParent(p ? p->transform() : nullptr, keepWorld);
}

void LearningActivity::SetScale(engine::GameObject* obj, float x, float y, float z) {
    if (obj) obj->transform()->localScale = engine::Vector3(x, y, z);
}

void LearningActivity::SetPosition(engine::GameObject* obj, float x, float y, float z) {
    if (obj) obj->transform()->localPosition = engine::Vector3(x, y, z);
}

void LearningActivity::SetRotation(engine::GameObject* obj, float x, float y, float z) {
    if (!obj) return;
    engine::Transform* t = obj->transform();
    // Rotate adds to the current rotation, so without this reset repeated calls would accumulate.
    t->localRotation = engine::Quaternion::identity();
    t->Rotate(engine::Vector3(x, y, z));
}

void LearningActivity::DestroyChilds(engine::GameObject* obj) {
    if (!obj) return;
    engine::Transform* t = obj->transform();
    // Counting upwards works because destruction waits for the end of the frame, so the indices do
    // not shift during the loop.
    for (int i = 0; i < t->childCount(); ++i) engine::Destroy(t->GetChild(i)->gameObject());
}

}  // namespace vandoria
